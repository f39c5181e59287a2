#pragma once

#include <wx/statusbr.h>

#include <array>
#include <string>

// The main window's status bar: what the pointer is over, the last message
// and the problem count. Each field is as wide as its text: the problem
// count and the message first (the message keeping at least a part of the
// bar for the pointer), the pointer's field the rest. A text cut at the
// window's width shows whole in the field's tooltip (the bar's own
// wxSTB_SHOW_TIPS, part of its default style).
class cStatusFields : public wxStatusBar {
public:
    enum Field { Hover = 0, Message = 1, Problems = 2, Count = 3 };

    explicit cStatusFields(wxWindow* parent);

    void show(Field field, const std::string& text);
    const std::string& text(Field field) const { return mTexts[field]; }
    // Whether the field's text area is wide enough for its whole text.
    bool showsWhole(Field field) const;

private:
    // The width the field's text needs, its margins included.
    int neededWidth(Field field) const;
    void fitFields();
    void onResize(wxSizeEvent& event);

    std::array<std::string, Count> mTexts;
};

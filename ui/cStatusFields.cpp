#include "ui/cStatusFields.h"

#include "ui/textConversion.h"

#include <algorithm>

namespace {

// Room for the field's border and the gap between fields.
constexpr int kMargin = 20;
// The share of the bar the pointer's field keeps however long the message.
constexpr int kHoverShareDivisor = 6;

} // namespace

cStatusFields::cStatusFields(wxWindow* parent) : wxStatusBar(parent, wxID_ANY, wxSTB_DEFAULT_STYLE, "statusBar") {
    SetFieldsCount(Count);
    fitFields();
    Bind(wxEVT_SIZE, &cStatusFields::onResize, this);
}

void cStatusFields::show(Field field, const std::string& text) {
    if (mTexts[field] == text)
        return;
    mTexts[field] = text;
    SetStatusText(shownText(text), field);
    fitFields();
}

int cStatusFields::neededWidth(Field field) const {
    if (mTexts[field].empty())
        return 0;
    // The last field shares its room with the size grip, about as wide as the bar is high.
    const int grip = field == Count - 1 && HasFlag(wxSTB_SIZEGRIP) ? GetSize().y : 0;
    return GetTextExtent(shownText(mTexts[field])).x + kMargin + grip;
}

bool cStatusFields::showsWhole(Field field) const {
    wxRect rect;
    return GetFieldRect(field, rect) && rect.width >= GetTextExtent(shownText(mTexts[field])).x;
}

void cStatusFields::fitFields() {
    const int total = GetClientSize().x;
    const int problems = neededWidth(Problems);
    const int message = std::min(neededWidth(Message), std::max(0, total - problems - total / kHoverShareDivisor));
    const int widths[Count] = {-1, message, problems};
    SetStatusWidths(Count, widths);
}

void cStatusFields::onResize(wxSizeEvent& event) {
    fitFields();
    event.Skip();
}

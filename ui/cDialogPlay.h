#pragma once

#include "game/cScenarioFileName.h"
#include "ui/cDialogBase.h"

#include <string>
#include <utility>
#include <vector>

class wxChoice;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;

// Asks which slot the game plays the scenario in: a house with scenarios of
// its own and a mission counter. It says which file that is and that the
// mission counter, not the file number, sets the tech level and briefing.
class cDialogPlay : public cDialogBase {
public:
    // `houses`: each house with scenarios of its own as (letter, name);
    // `house` the letter chosen at first.
    cDialogPlay(wxWindow* parent, const std::vector<std::pair<char, std::string>>& houses, char house);

    cScenarioFileName slot() const;

private:
    void showExplanation();
    void onChange(wxCommandEvent& event);
    void onMission(wxSpinEvent& event);

    std::vector<std::pair<char, std::string>> mHouses;
    wxChoice* mHouse = nullptr;
    wxSpinCtrl* mMission = nullptr;
    wxStaticText* mExplanation = nullptr;
};

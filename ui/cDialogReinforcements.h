#pragma once

#include "ui/cRowListDialog.h"

class cSession;

// "Halvex - Reinforcements": the scenario's timed deliveries as rows (house,
// unit type, direction, timer, repeat), edited in the Reinforcement dialog;
// the game keeps 16 of them. "Done" makes them the scenario's reinforcements.
class cDialogReinforcements : public cRowListDialog {
public:
    cDialogReinforcements(wxWindow* parent, cSession& session);

private:
    static std::vector<Row> reinforcementRows(cSession& session);
    std::optional<Row> editRow(const Row& row) override;
    std::string refusalToAdd(size_t rowCount) const override;
    void store(const std::vector<KeptRow>& rows) override;

    cSession& mSession;
};

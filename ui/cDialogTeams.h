#pragma once

#include "ui/cRowListDialog.h"

class cSession;

// "Halvex - Teams": the scenario's AI teams as rows (house, AI type, unit
// type, minimum and maximum units), edited in the Team dialog; "Done" makes
// them the scenario's teams.
class cDialogTeams : public cRowListDialog {
public:
    cDialogTeams(wxWindow* parent, cSession& session);

private:
    static std::vector<Row> teamRows(cSession& session);
    std::optional<Row> editRow(const Row& row) override;
    void store(const std::vector<KeptRow>& rows) override;

    cSession& mSession;
};

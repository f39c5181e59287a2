/*
 * Lists the scenario's teams and edits them through cDialogTeam. Rows are texts made from each
 * team with the game's names. editRow round-trips one row through the editor, and store turns the
 * kept rows back into teams and applies a single cSetTeams edit.
 */
#include "ui/cDialogTeams.h"

#include "edit/cTeamRow.h"
#include "game/cGameNames.h"
#include "edit/cSetTeams.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cDialogTeam.h"
#include "ui/cUserPrompts.h"

namespace {

cRowListDialog::Row rowOf(const cTeamRow& team) {
    return {team.house, team.action, team.movement, team.minUnits, team.maxUnits};
}

// Reads the columns in rowOf's order, so the row must hold at least five texts.
cTeamRow teamOf(const cRowListDialog::Row& row) { return {row[0], row[1], row[2], row[3], row[4]}; }

} // namespace

cDialogTeams::cDialogTeams(wxWindow* parent, cSession& session)
    : cRowListDialog(parent, "Halvex - Teams", "Team", "teamList",
                     {{"House", 100}, {"AI Type", 90}, {"Unit Type", 90}, {"Min Units", 90}, {"Max Units", 70}},
                     teamRows(session), keysOf(session.document().teams)),
      mSession(session) {}

std::vector<cRowListDialog::Row> cDialogTeams::teamRows(cSession& session) {
    const cGameNames& names = session.game().names();
    std::vector<Row> rows;
    for (const cTeam& team : session.document().teams)
        rows.push_back(rowOf(cTeamRow::fromTeam(team, names.houseName(team.house), names.teamActionName(team.action),
                                                cTeamRow::shownMovement(names, team.movement))));
    return rows;
}

// An empty row means a new team, so the editor keeps its default fields.
std::optional<cRowListDialog::Row> cDialogTeams::editRow(const Row& row) {
    cDialogTeam editor(this, "Halvex - Team", mSession.game().names());
    if (!row.empty())
        editor.setTeam(teamOf(row));
    cUserPrompts::showModal(editor);
    if (editor.cancelled)
        return std::nullopt;
    return rowOf(editor.result);
}

void cDialogTeams::store(const std::vector<KeptRow>& rows) {
    const cGameNames& names = mSession.game().names();
    const std::vector<cTeam>& was = mSession.document().teams;
    // keptEntries is handed the old teams, their texts as teamRows shows them, and a converter
    // that builds a team from a row's texts over its base team.
    const cSetTeams edit{keptEntries(rows, was, teamRows(mSession), [&](const Row& texts, const cTeam& base) {
        return teamOf(texts).toTeam(names, base);
    })};
    // An unchanged list applies no edit.
    if (!(edit.entries == was))
        mSession.apply(edit);
}

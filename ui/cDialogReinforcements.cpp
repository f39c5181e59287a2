/*
 * Lists the document's reinforcements as rows of five texts and edits each row through
 * cDialogReinforcement. reinforcementRows turns reinforcements into texts, and store turns them
 * back. store applies one cSetReinforcements edit, and only when the entries differ from the
 * document's. refusalToAdd keeps the count within the game's slots.
 */
#include "ui/cDialogReinforcements.h"

#include "edit/cReinforcementText.h"
#include "game/cGameNames.h"
#include "edit/cSetReinforcements.h"
#include "model/cScenario.h"
#include "session/cGameData.h"
#include "session/cSession.h"
#include "ui/cDialogReinforcement.h"
#include "ui/cUserPrompts.h"

namespace {

cRowListDialog::Row rowOf(const cReinforcementText& text) {
    // Column order is House, Unit Type, Direction, Timer, Repeat, matching the list's columns.
    return {text.house, text.unitType, text.direction, text.time, text.repeat};
}

// Reverses rowOf: cReinforcementText takes its fields from repeat back to house, so row[4] comes
// first.
cReinforcementText reinforcementOf(const cRowListDialog::Row& row) { return {row[4], row[3], row[2], row[1], row[0]}; }

} // namespace

cDialogReinforcements::cDialogReinforcements(wxWindow* parent, cSession& session)
    : cRowListDialog(parent, "Halvex - Reinforcements", "Reinforcement", "reinforcementList",
                     {{"House", 100}, {"Unit Type", 100}, {"Direction", 100}, {"Timer", 60}, {"Repeat", 60}},
                     reinforcementRows(session), keysOf(session.document().reinforcements)),
      mSession(session) {}

std::vector<cRowListDialog::Row> cDialogReinforcements::reinforcementRows(cSession& session) {
    const cGameNames& names = session.game().names();
    std::vector<Row> rows;
    for (const cReinforcement& reinforcement : session.document().reinforcements)
        rows.push_back(rowOf(cReinforcementText::fromReinforcement(reinforcement, names.houseName(reinforcement.house),
                                                                   names.unitTypeName(reinforcement.unitType))));
    return rows;
}

std::optional<cRowListDialog::Row> cDialogReinforcements::editRow(const Row& row) {
    cDialogReinforcement editor(this, "Halvex - Reinforcement", mSession.game().names());
    // An empty row is a new one, so the editor keeps its defaults.
    if (!row.empty())
        editor.load(reinforcementOf(row));
    cUserPrompts::showModal(editor);
    if (editor.cancelled)
        return std::nullopt;
    return rowOf(editor.result);
}

std::string cDialogReinforcements::refusalToAdd(size_t rowCount) const {
    // Adding is refused once the list holds cReinforcement::slots rows, as with a 17th after 16;
    // with fewer rows the text is empty, which allows the addition.
    return rowCount >= static_cast<size_t>(cReinforcement::slots)
               ? "The game keeps 16 reinforcements, in slots 0 to 15; a 17th cannot be added."
               : "";
}

void cDialogReinforcements::store(const std::vector<KeptRow>& rows) {
    const cGameNames& names = mSession.game().names();
    const std::vector<cReinforcement>& was = mSession.document().reinforcements;
    // Each kept row's texts are converted with its matching original reinforcement as the base.
    const cSetReinforcements edit{keptEntries(rows, was, reinforcementRows(mSession), [&](const Row& texts, const cReinforcement& base) {
        return reinforcementOf(texts).toReinforcement(names, base);
    })};
    // An unchanged list applies nothing, so no edit reaches the session.
    if (!(edit.entries == was))
        mSession.apply(edit);
}

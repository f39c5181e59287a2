#pragma once

// What changed in an editor session, as its listeners are told.
enum class cSessionChange {
    DocumentReplaced,   // another scenario is open (loaded, created)
    DocumentEdited,     // the open scenario changed (an edit, undo or redo); objects may be new
    DocumentSaved,      // the open scenario was written; its unsaved mark is gone
    PreviewChanged,     // a preview started, changed or ended
    PendingChanged,     // the object waiting to be placed, or the chosen house
    SelectionChanged,   // another object or cell is selected
    ProblemsChanged,    // the checker judges for another engine or mission
};

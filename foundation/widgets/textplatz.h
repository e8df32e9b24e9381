// Room for the texts of a form. The forms' pixel positions and sizes were
// made for another platform's font: they are minimums. Every label, button,
// check box, radio button, group-box title and spin box of the form grows to
// what its text (a spin box: its longest value) needs under the current
// font.
#pragma once

class QWidget;

// Controls in layouts get maximum sizes (and explicit minimum sizes) of at
// least their text; absolutely placed controls grow in place, push the
// neighbours to their right and below aside, and their container grows to
// hold them. Later changes are followed: every show of the form and every
// changed text. Called in the constructor of a form's base class, it does its
// work when the form is shown; calling it again does no harm.
void lass_texte_wachsen(QWidget* form);

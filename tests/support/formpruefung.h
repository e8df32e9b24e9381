// Check of a form's texts under the platform font: every visible label,
// button, check box, radio button and group-box title must fit into its
// contents rectangle, every spin box must show its maximum (and minimum)
// value, and no push or tool button may be blank (neither text nor icon). Every form's tests call pruefe_texte_passen.
#pragma once

#include <QStringList>

class QWidget;

namespace orvesta::test {

// One line per text that does not fit in the form as it is shown now
// ("name (class): "text" needs N px, has M px").
QStringList abgeschnittene_texte_jetzt(QWidget* form);

// Shows the form (at its own size unless it is shown already), makes every
// page of every tab widget current in turn and collects what does not fit;
// the form is left as it was found (current pages, visibility).
QStringList abgeschnittene_texte(QWidget* form);

// Fails the current test with the list above; true when everything fits.
bool pruefe_texte_passen(QWidget* form);

}  // namespace orvesta::test

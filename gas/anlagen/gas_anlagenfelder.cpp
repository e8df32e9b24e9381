/*
 * Builds group boxes with rows of a label and an entry field; gib_gas_feldgruppe creates the box
 * and its grid, which fuege_gas_feldzeile then fills row by row.
 */
#include "gas/anlagen/gas_anlagenfelder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

QGroupBox* gib_gas_feldgruppe(QWidget* eltern, const char* name, const char* gittername, const QString& titel)
{
    auto* gruppe = new QGroupBox(titel, eltern);
    gruppe->setObjectName(QLatin1String(name));
    auto* gitter = new QGridLayout(gruppe);
    gitter->setObjectName(QLatin1String(gittername));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
    return gruppe;
}

QLineEdit* fuege_gas_feldzeile(QGroupBox* gruppe, int zeile, const char* labelname, const QString& labeltext,
                               const char* feldname, QValidator* validator, QLabel** label)
{
    // Unchecked cast: the group has to carry a QGridLayout, as those from gib_gas_feldgruppe do.
    auto* gitter = static_cast<QGridLayout*>(gruppe->layout());
    auto* l = new QLabel(labeltext, gruppe);
    l->setObjectName(QLatin1String(labelname));
    l->setWordWrap(false);
    auto* feld = new QLineEdit(gruppe);
    feld->setObjectName(QLatin1String(feldname));
    feld->setFixedWidth(50);
    // The field does not take ownership, so the validator must be kept alive elsewhere and can
    // serve several fields.
    feld->setValidator(validator);
    gitter->addWidget(l, zeile, 0);
    gitter->addWidget(feld, zeile, 1);
    // One stretching spacer is enough to widen column 2 for the whole grid.
    if (zeile == 0)
        gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    if (label)
        *label = l;
    return feld;
}

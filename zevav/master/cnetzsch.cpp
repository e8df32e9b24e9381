/*
 * Keeps a table of switchgear counts whose rows are found by item code. The constructor decides
 * which codes get a row, and erzeuge_zeile makes the widgets and enters them in fzeilen. Showing
 * and reading go through gib_zeile, so callers may pass codes this network or customer version
 * does not have.
 */
#include "zevav/master/cnetzsch.h"

#include "zevav/master/cqspinbox.h"
#include "zevav/master/bestandsseiten_hilfen.h"

#include "foundation/db/enetzwerte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cqlabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>

using namespace bestandsseiten;

// Codes 19 and 20 always get a row, 93 depends on the customer version and 116 on the capture
// mode. With both extras the codes 19, 93, 20, 116 take rows 2 to 5 and the spacer row 6; with
// neither, 19 and 20 take rows 2 and 3 and the spacer row 4. The network itself is not kept.
CNetzSch::CNetzSch(CNetzZeiger netz, QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    fgitter = new QGridLayout(this);
    fgitter->setObjectName(QStringLiteral("gridLayout"));
    fgitter->setContentsMargins(11, 11, 11, 11);
    fgitter->setSpacing(6);

    Schaltgeraete = new CQLabel(this, CQString("Schaltgeraete"));
    mache_fett(Schaltgeraete);
    fgitter->addWidget(Schaltgeraete, 0, 0, 1, 2);
    saetze = new CQLabel(this, CQString("saetze"));
    fgitter->addWidget(saetze, 1, 0);
    anl_vorjahr = new CQLabel(this, CQString("anl_vorjahr"));
    fgitter->addWidget(anl_vorjahr, 1, 1);
    anl_jahr = new CQLabel(this, CQString("anl_jahr"));
    fgitter->addWidget(anl_jahr, 1, 2);

    int zeile = 2;
    erzeuge_zeile(zeile++, 19);
    if (gib_ovmisc_kundenversion() == 23) erzeuge_zeile(zeile++, 93);
    erzeuge_zeile(zeile++, 20);
    if (netz && netz->fschema == E_SCHEMA_I) erzeuge_zeile(zeile++, 116);
    fgitter->addItem(new QSpacerItem(11, 11, QSizePolicy::Minimum, QSizePolicy::Expanding), zeile, 1);

    languageChange();
    resize(minimumSizeHint().expandedTo(QSize(300, 225)));
}

CNetzSch::~CNetzSch() = default;

// The row title comes from the item name, except that code 20 gets a combined title outside
// customer version 23, where there is no separate row for 93.
void CNetzSch::erzeuge_zeile(int zeile, unsigned code)
{
    CNetzSchZeile z;
    QString text = gib_netzwert_name(code);
    if (code == 20 && gib_ovmisc_kundenversion() != 23)
        text = QCoreApplication::translate("CNetzSch", "Trenn/Lasttrennschalter:");
    z.w_label = new CQLabel(this, CQString("w_label"));
    z.w_label->setText(text);
    fgitter->addWidget(z.w_label, zeile, 0);
    z.w_old_anzahl = new CQLabel(this, CQString("w_old_anzahl"));
    richte_vorjahresfeld_ein(z.w_old_anzahl);
    fgitter->addWidget(z.w_old_anzahl, zeile, 1);
    z.w_anzahl = new CQSpinBox(this, CQString("w_anzahl"));
    // Must be set before a count is shown, since QSpinBox cuts values at its maximum, 99 by
    // default.
    z.w_anzahl->setMaximum(MAX_ANZAHL);
    fgitter->addWidget(z.w_anzahl, zeile, 2);
    fgitter->addItem(new QSpacerItem(11, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), zeile, 3);
    setze_vorjahresaussehen(z.w_old_anzahl);
    // Stores pointers only; the widgets belong to this tab as Qt children. A second call with the
    // same code would replace the entry while the first row's widgets stayed in the grid.
    fzeilen[code] = z;
}

// Renews the fixed heads. The row titles are set once in erzeuge_zeile and keep their text.
void CNetzSch::languageChange()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CNetzSch", text); };
    Schaltgeraete->setText(tr("Anzahl Schaltgeräte:"));
    saetze->setText(tr("(in Drehstromsätzen)"));
    anl_vorjahr->setText(tr("Vorjahr"));
    anl_jahr->setText(tr("Berichtsjahr"));
}

// The pointer leads into the map and stays valid while the tab exists, because rows are added but
// never removed.
const CNetzSchZeile* CNetzSch::gib_zeile(unsigned code) const
{
    const auto it = fzeilen.find(code);
    return it == fzeilen.end() ? nullptr : &it->second;
}

void CNetzSch::zeige_netzdaten(unsigned code, int anzahl)
{
    if (const CNetzSchZeile* z = gib_zeile(code)) z->w_anzahl->setValue(spinbox_wert(anzahl));
}

void CNetzSch::zeige_vorjahr(unsigned code, int anzahl)
{
    if (const CNetzSchZeile* z = gib_zeile(code)) z->w_old_anzahl->setText(ganzzahl_text(anzahl));
}

// Distinguishes a missing row from a count of 0. A row that was given 99999999 shows 0 and
// therefore also reads back as 0.
int CNetzSch::gib_bestandswert(unsigned code) const
{
    const CNetzSchZeile* z = gib_zeile(code);
    return z ? z->w_anzahl->value() : NICHT_GESETZT;
}

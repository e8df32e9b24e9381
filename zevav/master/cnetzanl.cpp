/*
 * Shows a grid with one row per station or installation code, with the counts and field counts of
 * the report year in spin boxes and those of the previous year in labels. The constructor builds
 * the rows and files their widgets in fzeilen under the code; the methods that show and read
 * single values then find them through gib_zeile. passe_zeilen_an can hide rows but not bring them
 * back, so fitting a page to a second network adds to what the first one hid. Hidden rows keep
 * their values and can still be read.
 */
#include "zevav/master/cnetzanl.h"

#include "zevav/master/cqspinbox.h"
#include "zevav/master/bestandsseiten_hilfen.h"

#include "zevav/app/hauptfenster_haken.h"
#include "zevav/model/stationsarten.h"
#include "zevav/model/stromglobal.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cqlabel.h"
#include "foundation/widgets/guihilfen.h"

#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>

using namespace bestandsseiten;

namespace {

CQLabel* kopflabel(QWidget* seite, const char* name, bool fett)
{
    auto* label = new CQLabel(seite, CQString(name));
    if (fett) mache_fett(label);
    return label;
}

CQLabel* vorjahresfeld(QWidget* seite, const char* name)
{
    auto* label = new CQLabel(seite, CQString(name));
    richte_vorjahresfeld_ein(label);
    setze_hintergrundfarbe(label, QColor(174, 173, 213));
    if (ist_windows_theme()) label->setEnabled(false);
    return label;
}

}  // namespace

CNetzAnl::CNetzAnl(QWidget* eltern, const CQString& name, Qt::WindowFlags flags, bool anlagen)
    : CWidget(eltern, name, flags), fanlagen(anlagen)
{
    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout"));
    aussen->setSpacing(6);
    aussen->setContentsMargins(11, 11, 11, 11);
    fgitter = new QGridLayout();
    aussen->addLayout(fgitter, 0, 0);
    aussen->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    ftitel = kopflabel(this, "titel", true);
    fgitter->addWidget(ftitel, 0, 0, 1, 5);
    fanzahl = kopflabel(this, "anzahl", true);
    fgitter->addWidget(fanzahl, 1, 1, 1, 2);
    ffelder = kopflabel(this, "anzahl_felder", true);
    fgitter->addWidget(ffelder, 1, 3, 1, 2);
    fanzahl_vorjahr = kopflabel(this, "anzahl_vorjahr", false);
    fgitter->addWidget(fanzahl_vorjahr, 2, 1);
    fanzahl_jahr = kopflabel(this, "anzahl_jahr", false);
    fgitter->addWidget(fanzahl_jahr, 2, 2);
    ffelder_vorjahr = kopflabel(this, "felder_vorjahr", false);
    fgitter->addWidget(ffelder_vorjahr, 2, 3);
    ffelder_jahr = kopflabel(this, "felder_jahr", false);
    fgitter->addWidget(ffelder_jahr, 2, 4);

    // Grid rows 0 to 2 hold the title and the headings, so the first code goes into row 3.
    int zeile = 3;
    for (int code : gib_stationsarten(fanlagen, true)) erzeuge_zeile(zeile++, code);

    ftitel->setText(gib_stationsgruppe_text(fanlagen));
    // A virtual call inside a constructor runs this class's version, even if a derived class
    // overrides it.
    languageChange();
    // The page opens at 500 by 225 or larger: a size hint of 420 by 300 gives 500 by 300.
    resize(minimumSizeHint().expandedTo(QSize(500, 225)));
}

CNetzAnl::~CNetzAnl() = default;

void CNetzAnl::erzeuge_zeile(int zeile, int code)
{
    CNetzAnlZeile z;
    z.w_name = new CQLabel(this, CQString("w_name"));
    z.w_name->setText(gib_stationsart_text(code));
    fgitter->addWidget(z.w_name, zeile, 0);
    z.w_old_anzahl = vorjahresfeld(this, "w_old_anzahl");
    fgitter->addWidget(z.w_old_anzahl, zeile, 1);
    z.w_anzahl = new CQSpinBox(this, CQString("w_anzahl"));
    // A QSpinBox ends at 99 by default and cuts larger values down, so the maximum has to be set
    // before a count is shown.
    z.w_anzahl->setMaximum(MAX_ANZAHL);
    fgitter->addWidget(z.w_anzahl, zeile, 2);
    z.w_old_feld = vorjahresfeld(this, "w_old_feld");
    fgitter->addWidget(z.w_old_feld, zeile, 3);
    z.w_feld = new CQSpinBox(this, CQString("w_feld"));
    z.w_feld->setMaximum(MAX_ANZAHL);
    fgitter->addWidget(z.w_feld, zeile, 4);
    fgitter->addItem(new QSpacerItem(11, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), zeile, 5);
    // Code 17 is for display: zeige_netzdaten can still set it, but the user cannot edit it, and
    // gib_summe_anzahl leaves it out.
    if (code == 17) {
        for (CQSpinBox* s : {z.w_anzahl, z.w_feld}) {
            s->setReadOnly(true);
            s->setButtonSymbols(QAbstractSpinBox::NoButtons);
            s->setFrame(false);
        }
    }
    // The field widgets are created all the same, so setting and reading the field count of code
    // 20 needs no special case.
    if (code == 20) {
        z.w_old_feld->hide();
        z.w_feld->hide();
    }
    QWidget::setTabOrder(z.w_anzahl, z.w_feld);
    if (code == 26) z.w_name->setText(QStringLiteral("davon ") + z.w_name->text());
    fzeilen[code] = z;
}

void CNetzAnl::languageChange()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CNetzAnl", text); };
    fanzahl->setText(tr("Anzahl:"));
    fanzahl_vorjahr->setText(tr("Vorjahr"));
    fanzahl_jahr->setText(tr("Berichtsjahr"));
    ffelder->setText(tr("Anzahl Felder:"));
    ffelder_vorjahr->setText(tr("Vorjahr"));
    ffelder_jahr->setText(tr("Berichtsjahr"));
}

const CNetzAnlZeile* CNetzAnl::gib_zeile(int code) const
{
    const auto it = fzeilen.find(code);
    return it == fzeilen.end() ? nullptr : &it->second;
}

void CNetzAnl::verberge(int code)
{
    const CNetzAnlZeile* z = gib_zeile(code);
    if (!z) return;
    // The casts give the list one element type, since the members are CQLabel and CQSpinBox
    // pointers.
    for (QWidget* w : {static_cast<QWidget*>(z->w_name), static_cast<QWidget*>(z->w_old_anzahl),
                       static_cast<QWidget*>(z->w_anzahl), static_cast<QWidget*>(z->w_old_feld),
                       static_cast<QWidget*>(z->w_feld)})
        w->hide();
}

void CNetzAnl::verberge_felder(int code)
{
    if (const CNetzAnlZeile* z = gib_zeile(code)) {
        z->w_old_feld->hide();
        z->w_feld->hide();
    }
}

void CNetzAnl::passe_zeilen_an(CNetzZeiger netz)
{
    if (!netz) return;
    const unsigned jahr = netz->schluessel.jahr;
    const bool mittel = netz->ist_mittelspannung();
    const uint32_t schema = netz->fschema;
    if (!fanlagen) {
        if (mittel) {
            // Rows 20 and 17 go only if all these conditions hold; with customer version 2 or 3,
            // for example, this step leaves both.
            if (jahr >= 2006 && ist_unterbrochene_energie() && gib_ovmisc_kundenversion() != 2 &&
                gib_ovmisc_kundenversion() != 3 && !netz->ist_oe_schema()) {
                verberge(20);
                verberge(17);
            }
        } else if (jahr >= 2006) {
            // From 2006 on, the stations page keeps no row but 20 for a network that is not medium
            // voltage.
            for (const auto& [code, zeile] : fzeilen)
                if (code != 20) verberge(code);
        }
    }
    if (!(schema == E_SCHEMA_I && mittel)) verberge(5);
    if (schema == E_SCHEMA_I && netz->ist_niederspannung()) verberge(1);
    // With E_SCHEMA_FNN_B, year 2024 hides just the field counts of row 26, while 2023 hides the
    // whole row. A row already hidden above stays hidden either way.
    if ((schema == E_SCHEMA_FNN_B || schema == E_SCHEMA_OE_B) && jahr >= 2024) verberge_felder(26);
    else verberge(26);
}

// spinbox_wert turns a value that is not set into 0, so gib_bestandswert later returns 0 for it
// and not NICHT_GESETZT.
void CNetzAnl::zeige_netzdaten(int code, int anzahl, int felder)
{
    const CNetzAnlZeile* z = gib_zeile(code);
    if (!z) return;
    z->w_anzahl->setValue(spinbox_wert(anzahl));
    z->w_feld->setValue(spinbox_wert(felder));
}

void CNetzAnl::zeige_vorjahr(int code, int anzahl, int felder)
{
    const CNetzAnlZeile* z = gib_zeile(code);
    if (!z) return;
    z->w_old_anzahl->setText(ganzzahl_text(anzahl));
    z->w_old_feld->setText(ganzzahl_text(felder));
}

int CNetzAnl::gib_bestandswert(int code) const
{
    const CNetzAnlZeile* z = gib_zeile(code);
    return z ? z->w_anzahl->value() : NICHT_GESETZT;
}

int CNetzAnl::gib_feldanzahl(int code) const
{
    const CNetzAnlZeile* z = gib_zeile(code);
    return z ? z->w_feld->value() : NICHT_GESETZT;
}

// Counts of 3 in row 1, 2 in row 5 and 7 in row 17 give 5, whether or not row 5 is hidden.
int CNetzAnl::gib_summe_anzahl() const
{
    int summe = 0;
    for (const auto& [code, zeile] : fzeilen)
        if (code != 17 && code != 20) summe += zeile.w_anzahl->value();
    return summe;
}

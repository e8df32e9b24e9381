/*
 * Keeps the page's widgets and the fault record in step through one table of rows, fzeilen, which
 * richte_ein fills and the handlers address by index. An edit or button press arrives as a signal
 * with its row index, ist_aktiv decides whether it counts, and the handler writes the record and,
 * for rows marked pruefen, runs the check. Loading goes the other way: zeige_datensatz copies the
 * record into the widgets while blockiere_signale keeps their reports from being written back.
 * richte_ein must run first, as an empty fzeilen would show nothing.
 */
#include "sektor/csektorweiterleitungsseite.h"

#include "sektor/csektordatensatz.h"
#include "sektor/sektor_weiterleitungsformular.h"

#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/cmitarbeiter.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QIcon>
#include <QPushButton>

CSektorWeiterleitungsseite::CSektorWeiterleitungsseite(QWidget* parent, Qt::WindowFlags fl) : QWidget(parent, fl) {}

CSektorWeiterleitungsseite::~CSektorWeiterleitungsseite() = default;

CZeitVDN CSektorWeiterleitungsseite::gib_leere_zeit() { return CZeitVDN(0, 0, 3001, 0, 0, 0, 0); }

// Call it once per form: the connections are lambdas, which Qt cannot recognise as duplicates, so
// a second run would make each handler fire twice. Each row needs its time field and both buttons;
// the list may be missing.
void CSektorWeiterleitungsseite::richte_ein(SSektorWeiterleitungsfelder& form, const SSpalten& spalten,
                                            const std::vector<SZusatzzeit>& zusatz)
{
    fmeldezeit = spalten.meldezeit;
    // Indexes 0 to 8 have an addressee and a time, 9 to 11 only a time, and the extra times follow
    // from 12; two extra times thus give 14 rows.
    fzeilen.assign(12 + zusatz.size(), SZeile());
    for (size_t i = 0; i < 9; ++i) {
        SZeile& z = fzeilen[i];
        z.an = form.fan[i];
        z.liste = form.ean[i];
        z.zeit = form.fum[i];
        z.jetzt = form.fanpB[i];
        z.leeren = form.fanC[i];
        z.an_spalte = spalten.an[i];
        // List numbers count from 1, so index 7 gets 8; 0 marks a row without a list.
        z.listennummer = z.liste ? static_cast<int>(i) + 1 : 0;
        z.pruefen = i < 2;
    }
    const std::array<CDatumLineEdit2*, 3> zeiten{form.fgefahrenabwehr, form.fabgeschlossen, form.farbeit_erledigt};
    const std::array<QPushButton*, 3> jetzt{form.fgefahrenabwehrpB, form.fabgeschlossenpB, form.farbeit_erledigtpB};
    const std::array<QPushButton*, 3> leeren{form.fgefahrenabwehrC, form.fabgeschlossenC, form.farbeit_erledigtC};
    for (size_t i = 0; i < 3; ++i) {
        SZeile& z = fzeilen[9 + i];
        z.zeit = zeiten[i];
        z.jetzt = jetzt[i];
        z.leeren = leeren[i];
        z.pruefen = i == 1;
        z.still = i == 2 && spalten.erledigt_still;
    }
    for (size_t i = 0; i < 12; ++i)
        fzeilen[i].zeit_spalte = spalten.zeit[i];
    for (size_t i = 0; i < zusatz.size(); ++i) {
        SZeile& z = fzeilen[12 + i];
        z.zeit = zusatz[i].zeit;
        z.jetzt = zusatz[i].jetzt;
        z.leeren = zusatz[i].leeren;
        z.zeit_spalte = zusatz[i].spalte;
        z.pruefen = zusatz[i].pruefen;
    }
    // Possible only now, since the widgets to block are found through fzeilen.
    blockiere_signale(true);

    QIcon uhr(suche_support_datei(QStringLiteral("common_uhr_16.png"), true, false));
    if (uhr.isNull())
        uhr = gib_icon(CQString("common_uhr"));
    // Without the clock picture the buttons keep their text.
    if (!uhr.isNull())
        for (SZeile& z : fzeilen) {
            z.jetzt->setText(QString());
            z.jetzt->setIcon(uhr);
        }
    for (size_t i = 0; i < fzeilen.size(); ++i) {
        SZeile& z = fzeilen[i];
        connect(z.zeit, &CDatumLineEdit2::date_changed_signal, this, [this, i](bool) { zeit_geaendert(i); });
        connect(z.jetzt, &QPushButton::clicked, this, [this, i] { uebernahme(i); });
        connect(z.leeren, &QPushButton::clicked, this, [this, i] { leere(i); });
        if (z.an)
            connect(z.an, &QLineEdit::textChanged, this, [this, i] { an_geaendert(i); });
        if (z.liste) {
            connect(z.liste, &QComboBox::editTextChanged, this, [this, i] { an_geaendert(i); });
            connect(z.liste, QOverload<int>::of(&QComboBox::activated), this, [this, i] { an_geaendert(i); });
        }
    }

    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    form.fan[2]->setze_fehlerfarbe(pflicht);
    form.fan[3]->setze_fehlerfarbe(pflicht);
    form.fum[2]->setze_pflichtfarbe(pflicht);
    form.fum[3]->setze_pflichtfarbe(pflicht);

    // Of the two widgets sharing a row only the one in use stays visible. The choice is made once,
    // so a later change of mode would not swap them.
    for (size_t i = 0; i < fzeilen.size(); ++i) {
        SZeile& z = fzeilen[i];
        if (!z.liste)
            continue;
        (zeigt_liste(i) ? static_cast<QWidget*>(z.an) : static_cast<QWidget*>(z.liste))->hide();
    }
    blockiere_signale(false);
}

bool CSektorWeiterleitungsseite::zeigt_liste(size_t index) const
{
    return ist_mitarbeiterliste(static_cast<unsigned>(fzeilen[index].listennummer));
}

unsigned CSektorWeiterleitungsseite::gib_listennummer(size_t index) const
{
    return static_cast<unsigned>(fzeilen[index].listennummer);
}

// Reads whichever widget the row's mode uses. An override that returns false keeps an_geaendert
// from storing the addressee, but the time proposal and the check still run.
bool CSektorWeiterleitungsseite::lies_an(size_t index, CQString& an) const
{
    const SZeile& z = fzeilen[index];
    an = zeigt_liste_in(index) ? CQString(z.liste->currentText()) : z.an->gib_text();
    return true;
}

// The list is tested first, so a row without one never takes its number 0 to the staff list
// lookup.
bool CSektorWeiterleitungsseite::zeigt_liste_in(size_t index) const
{
    return fzeilen[index].liste && zeigt_liste(index);
}

bool CSektorWeiterleitungsseite::ist_listenmodus(int zeile) const
{
    for (size_t i = 0; i < fzeilen.size(); ++i)
        if (fzeilen[i].liste && fzeilen[i].listennummer == zeile)
            return zeigt_liste(i);
    return false;
}

// Blocks twice over: the widgets stop reporting, and fblockiert makes ist_aktiv turn away slots
// called directly. Calls do not nest: the first one with false lifts the block, however often it
// was set.
void CSektorWeiterleitungsseite::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    for (SZeile& z : fzeilen) {
        if (z.zeit)
            z.zeit->blockiere_signale(ablockSignals);
        if (z.an)
            z.an->blockSignals(ablockSignals);
        if (z.liste)
            z.liste->blockSignals(ablockSignals);
    }
}

void CSektorWeiterleitungsseite::zeige_datensatz(CSektorStoerungsDatensatz* datensatz)
{
    // Kept without ownership, so the record must outlive its display. Null is stored too:
    // ist_aktiv then turns false, and the fields keep their old content while edits go nowhere.
    fdatensatz = datensatz;
    if (!fdatensatz)
        return;
    blockiere_signale(true);
    for (SZeile& z : fzeilen)
        z.zeit->setze_wert(fdatensatz->gib_zeit(z.zeit_spalte).gib_qdatetime());
    for (size_t i = 0; i < fzeilen.size(); ++i) {
        SZeile& z = fzeilen[i];
        if (!z.an)
            continue;
        const CQString an = fdatensatz->gib_string(z.an_spalte);
        if (zeigt_liste_in(i))
            fuelle_combobox(z.liste, gib_mitarbeiterliste(gib_listennummer(i)), an, true, true);
        else
            z.an->setze_text(an);
    }
    blockiere_signale(false);
}

void CSektorWeiterleitungsseite::zeit_geaendert(size_t index)
{
    if (!ist_aktiv() || index >= fzeilen.size())
        return;
    const SZeile& z = fzeilen[index];
    fdatensatz->setze_zeit(z.zeit_spalte, z.zeit->gib_zeit());
    if (z.pruefen)
        pruefe();
}

// Needs a row with a line edit, so index 0 to 8. The addressee is stored first, so that the check
// at the end sees it together with a proposed time.
void CSektorWeiterleitungsseite::an_geaendert(size_t index)
{
    if (!ist_aktiv())
        return;
    SZeile& z = fzeilen[index];
    CQString an;
    if (lies_an(index, an))
        fdatensatz->setze_string(z.an_spalte, an);
    // A hidden line edit (list mode) is empty: no time is proposed there.
    if (fdatensatz->gib_zeit(z.zeit_spalte).ist_ungueltig() && !z.an->gib_text().isEmpty()) {
        // Only the day is taken over: a report time of 14.3.2020 09:30 proposes 14.3.2020 00:00.
        // If the report time is invalid, day and month are 0 and only the report year is set.
        const CZeitVDN meldung = fdatensatz->gib_zeit(fmeldezeit);
        const CZeitVDN vorgabe = meldung.ist_ungueltig()
                                     ? CZeitVDN(0, 0, gib_berichtsjahr(), 0, 0, 0, 0)
                                     : CZeitVDN(meldung.gib_tag(), meldung.gib_monat(), meldung.gib_jahr(), 0, 0, 0, 0);
        // The field reports the change; its slot stores the time.
        z.zeit->setze_wert(vorgabe.gib_qdatetime());
    }
    if (z.pruefen)
        pruefe();
}

void CSektorWeiterleitungsseite::uebernahme(size_t index)
{
    if (!ist_aktiv() || index >= fzeilen.size())
        return;
    const SZeile& z = fzeilen[index];
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // The record is written directly below, so the block loses nothing; a silent row also skips
    // the check.
    if (z.still)
        blockiere_signale(true);
    z.zeit->setze_wert(jetzt.gib_qdatetime());
    fdatensatz->setze_zeit(z.zeit_spalte, jetzt);
    if (z.still)
        blockiere_signale(false);
    else if (z.pruefen)
        pruefe();
}

void CSektorWeiterleitungsseite::leere(size_t index)
{
    if (!ist_aktiv() || index >= fzeilen.size())
        return;
    const SZeile& z = fzeilen[index];
    z.zeit->setze_wert(QDateTime());
    // Written after the field, so that it replaces whatever the field's own report stored for the
    // emptied value.
    fdatensatz->setze_zeit(z.zeit_spalte, gib_leere_zeit());
    if (z.pruefen)
        pruefe();
}

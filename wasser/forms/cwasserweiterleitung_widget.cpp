// The water forwarding page: the rows' name modes by customer version and
// staff lists, showing a fault, and writing each edit at once.
#include "wasser/forms/cwasserweiterleitung_widget.h"

#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_bezeichner.h"
#include "sektor/csektorweiterleitungsseite.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/cmitarbeiter.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Rows with a return time, in the order of their slots.
constexpr int RUECKZEILEN[] = {2, 3, 4, 7, 8, 9};

const int AN_SPALTEN[] = {e_ws_s_wl_an1, e_ws_s_wl_an2, e_ws_s_wl_an3, e_ws_s_wl_an4, e_ws_s_wl_an5,
                          e_ws_s_wl_an6, e_ws_s_wl_an7, e_ws_s_wl_an8, e_ws_s_wl_an9};

bool ist_version(unsigned version) { return gib_ovmisc_kundenversion() == version; }

}  // namespace

CWasserWeiterleitung_widget::CWasserWeiterleitung_widget(QWidget* parent, const char*, Qt::WindowFlags)
    : QWidget(parent)
{
    form.setupUi(this);
    const int zeit_spalten[] = {e_ws_v_wl_um1, e_ws_v_wl_um2, e_ws_v_wl_um3, e_ws_v_wl_um4, e_ws_v_wl_um5,
                                e_ws_v_wl_um6, e_ws_v_wl_um7, e_ws_v_wl_um8, e_ws_v_wl_um9};
    for (size_t i = 0; i < 9; ++i)
        fzeiten[i] = {form.fum[i], zeit_spalten[i], i < 2};
    const int rueck_spalten[] = {e_ws_v_wl_um21, e_ws_v_wl_um31, e_ws_v_wl_um41,
                                 e_ws_v_wl_um71, e_ws_v_wl_um81, e_ws_v_wl_um91};
    for (size_t r = 0; r < 6; ++r)
        fzeiten[RUECK + r] = {form.fum1[RUECKZEILEN[r] - 1], rueck_spalten[r], true};
    fzeiten[GEFAHR] = {form.fgefahrenabwehr, e_ws_v_wl_um11, false};
    fzeiten[ABGESCHLOSSEN] = {form.fabgeschlossen, e_ws_v_wl_um10, true};
    fzeiten[ERLEDIGT] = {form.farbeit_erledigt, e_ws_v_wl_um12, false};

    blockiere_signale(true);
    const bool v40 = ist_version(40);
    for (int n : RUECKZEILEN) {
        const size_t i = static_cast<size_t>(n - 1);
        QWidget* rueck[] = {form.Lum1[i], form.fum1[i], form.fan1pB[i], form.fan1C[i]};
        for (QWidget* w : rueck)
            w->setVisible(v40);
    }
    form.ean10->hide();

    QIcon uhr(suche_support_datei(QStringLiteral("common_uhr_16.png"), true, false));
    if (uhr.isNull())
        uhr = gib_icon(CQString("common_uhr"));
    std::vector<QPushButton*> jetzt(form.fanpB.begin(), form.fanpB.end());
    jetzt.insert(jetzt.end(), {form.fgefahrenabwehrpB, form.fabgeschlossenpB, form.farbeit_erledigtpB});
    if (v40)
        for (int n : RUECKZEILEN)
            jetzt.push_back(form.fan1pB[static_cast<size_t>(n - 1)]);
    // Without the clock picture the buttons keep their text.
    if (!uhr.isNull())
        for (QPushButton* k : jetzt) {
            k->setText(QString());
            k->setIcon(uhr);
        }

    // Times, take-over and clear buttons; the return times only in
    // customer version 40.
    auto verbinde_zeit = [this](size_t index, QPushButton* jetzt_knopf, QPushButton* leer_knopf) {
        connect(fzeiten[index].feld, &CDatumLineEdit2::date_changed_signal, this,
                [this, index](bool) { zeit_geaendert(index); });
        connect(jetzt_knopf, &QPushButton::clicked, this, [this, index] { uebernahme(index); });
        connect(leer_knopf, &QPushButton::clicked, this, [this, index] { leere(index); });
    };
    for (size_t i = 0; i < 9; ++i)
        verbinde_zeit(i, form.fanpB[i], form.fanC[i]);
    verbinde_zeit(GEFAHR, form.fgefahrenabwehrpB, form.fgefahrenabwehrC);
    verbinde_zeit(ABGESCHLOSSEN, form.fabgeschlossenpB, form.fabgeschlossenC);
    verbinde_zeit(ERLEDIGT, form.farbeit_erledigtpB, form.farbeit_erledigtC);
    if (v40)
        for (size_t r = 0; r < 6; ++r) {
            const size_t i = static_cast<size_t>(RUECKZEILEN[r] - 1);
            verbinde_zeit(RUECK + r, form.fan1pB[i], form.fan1C[i]);
        }
    for (int n = 1; n <= 9; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        connect(form.fan[i], &QLineEdit::textChanged, this, [this, n] { an_geaendert(n); });
        if (form.ean[i]) {
            connect(form.ean[i], &QComboBox::editTextChanged, this, [this, n] { an_geaendert(n); });
            connect(form.ean[i], QOverload<int>::of(&QComboBox::activated), this, [this, n] { an_geaendert(n); });
        }
    }
    connect(form.ean10, &QComboBox::editTextChanged, this, &CWasserWeiterleitung_widget::an10_slot);
    connect(form.ean10, QOverload<int>::of(&QComboBox::activated), this, &CWasserWeiterleitung_widget::an10_slot);

    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    form.fan[2]->setze_fehlerfarbe(pflicht);
    form.fan[3]->setze_fehlerfarbe(pflicht);
    form.fum[2]->setze_pflichtfarbe(pflicht);
    form.fum[3]->setze_pflichtfarbe(pflicht);

    if (v40) {
        form.textLabel[1]->setText(tr("Verständigung Monteur"));
        form.textLabel[2]->setText(tr("Verständigung 2. Monteur"));
        form.textLabel[3]->setText(tr("Verständigung 3. Monteur"));
        form.textLabel[6]->setText(tr("Verständigung Ingenieur v. D."));
        form.textLabel[7]->setText(tr("Verständigung Elektriker"));
        form.Lgefahrenabwehr->setText(QStringLiteral("Erste Person am Einsatzort"));
        for (size_t i = 0; i < 9; ++i)
            if (form.ean[i])
                form.fan[i]->hide();
        form.ean10->show();
    } else {
        for (size_t i = 0; i < 9; ++i)
            if (form.ean[i])
                (ist_mitarbeiterliste(static_cast<unsigned>(i + 1)) ? static_cast<QWidget*>(form.fan[i])
                                                                     : static_cast<QWidget*>(form.ean[i]))
                    ->hide();
        if (ist_version(27)) {
            form.textLabel[4]->setText(tr("Verständigung Polizei"));
            form.textLabel[5]->setText(tr("Verständigung Feuerwehr"));
            form.textLabel[6]->setText(tr("Verständigung Notarzt"));
            form.textLabel[7]->setText(tr("Verständigung zusätzliche Personen"));
            form.textLabel[8]->setText(tr("Verständigung zusätzliche Personen"));
        }
    }
    blockiere_signale(false);
}

CWasserWeiterleitung_widget::~CWasserWeiterleitung_widget() = default;

void CWasserWeiterleitung_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    for (SZeit& z : fzeiten)
        z.feld->blockiere_signale(ablockSignals);
    for (size_t i = 0; i < 9; ++i) {
        form.fan[i]->blockSignals(ablockSignals);
        if (form.ean[i])
            form.ean[i]->blockSignals(ablockSignals);
    }
    form.ean10->blockSignals(ablockSignals);
}

bool CWasserWeiterleitung_widget::ist_aktiv(size_t index) const
{
    // The return times exist only in customer version 40.
    return ist_aktiv() && (index < RUECK || index >= GEFAHR || ist_version(40));
}

unsigned CWasserWeiterleitung_widget::listennummer_40(int zeile) const
{
    if (zeile == 7)
        return 7;
    return fstoerung && fstoerung->ist_trinkwasser() ? 1 : 2;
}

bool CWasserWeiterleitung_widget::ist_listenmodus(int zeile) const
{
    if (zeile < 1 || zeile > 9 || !form.ean[static_cast<size_t>(zeile - 1)])
        return false;
    if (ist_version(40))
        return true;
    if (ist_mitarbeiterliste(static_cast<unsigned>(zeile)))
        return true;
    // Version 27 takes the list of rows 4, 7, 8 and 9 first; an empty list
    // text falls back to the line edit.
    return ist_version(27) && zeile != 1 && zeile != 2 && zeile != 3;
}

void CWasserWeiterleitung_widget::setze_stoerung(CWasserStoerung* astoerung)
{
    fstoerung = astoerung;
    if (!fstoerung)
        return;
    blockiere_signale(true);
    const bool v40 = ist_version(40);
    for (size_t i = 0; i < fzeiten.size(); ++i) {
        if (!v40 && i >= RUECK && i < GEFAHR)
            continue;
        fzeiten[i].feld->setze_wert(fstoerung->gib_zeit(fzeiten[i].spalte).gib_qdatetime());
    }
    for (size_t i = 0; i < 9; ++i) {
        const int n = static_cast<int>(i) + 1;
        const CQString an = fstoerung->gib_string(AN_SPALTEN[i]);
        if (!form.ean[i]) {
            form.fan[i]->setze_text(an);
        } else if (v40) {
            fuelle_combobox(form.ean[i], gib_mitarbeiterliste(listennummer_40(n)), an, true, true);
        } else if (ist_mitarbeiterliste(static_cast<unsigned>(n))) {
            fuelle_combobox(form.ean[i], gib_mitarbeiterliste(static_cast<unsigned>(n)), an, true, true);
        } else {
            form.fan[i]->setze_text(an);
        }
    }
    if (v40)
        fuelle_combobox(form.ean10, gib_mitarbeiterliste(listennummer_40(10)), fstoerung->gib_string(e_ws_s_wl_an10),
                        true, true);
    blockiere_signale(false);
}

void CWasserWeiterleitung_widget::pruefe()
{
    CQString meldung;
    fstoerung->pruefe(meldung);
}

void CWasserWeiterleitung_widget::zeit_geaendert(size_t index)
{
    if (!ist_aktiv(index))
        return;
    const SZeit& z = fzeiten[index];
    fstoerung->setze_zeit(z.spalte, z.feld->gib_zeit());
    if (z.pruefen)
        pruefe();
}

void CWasserWeiterleitung_widget::uebernahme(size_t index)
{
    if (!ist_aktiv(index))
        return;
    const SZeit& z = fzeiten[index];
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // Work done: the field's own report is not stored.
    const bool still = index == ERLEDIGT;
    if (still)
        blockiere_signale(true);
    z.feld->setze_wert(jetzt.gib_qdatetime());
    fstoerung->setze_zeit(z.spalte, jetzt);
    if (still)
        blockiere_signale(false);
    else if (z.pruefen)
        pruefe();
}

void CWasserWeiterleitung_widget::leere(size_t index)
{
    if (!ist_aktiv(index))
        return;
    const SZeit& z = fzeiten[index];
    z.feld->setze_wert(QDateTime());
    fstoerung->setze_zeit(z.spalte, CSektorWeiterleitungsseite::gib_leere_zeit());
    if (z.pruefen)
        pruefe();
}

void CWasserWeiterleitung_widget::an_geaendert(int zeile)
{
    if (!ist_aktiv())
        return;
    const size_t i = static_cast<size_t>(zeile - 1);
    CLineEdit* feld = form.fan[i];
    if (!ist_listenmodus(zeile)) {
        fstoerung->setze_string(AN_SPALTEN[i], feld->gib_text());
    } else {
        const CQString liste(form.ean[i]->currentText());
        if (zeile <= 3 || !liste.isEmpty())
            fstoerung->setze_string(AN_SPALTEN[i], liste);
        else if (!feld->gib_text().isEmpty())
            fstoerung->setze_string(AN_SPALTEN[i], feld->gib_text());
    }
    // A hidden line edit (list mode) is empty: no time is proposed there.
    const SZeit& z = fzeiten[i];
    if (fstoerung->gib_zeit(z.spalte).ist_ungueltig() && !feld->gib_text().isEmpty()) {
        const CZeitVDN meldung = fstoerung->gib_zeit(e_ws_v_meld_zeit);
        const CZeitVDN vorgabe =
            meldung.ist_ungueltig()
                ? CZeitVDN(0, 0, static_cast<int>(fstoerung->gib_jahr()), 0, 0, 0, 0)
                : CZeitVDN(meldung.gib_tag(), meldung.gib_monat(), meldung.gib_jahr(), 0, 0, 0, 0);
        // The field reports the change; its slot stores the time.
        z.feld->setze_wert(vorgabe.gib_qdatetime());
    }
    if (zeile <= 2)
        pruefe();
}

void CWasserWeiterleitung_widget::an10_slot()
{
    if (ist_aktiv())
        fstoerung->setze_string(e_ws_s_wl_an10, CQString(form.ean10->currentText()));
}

void CWasserWeiterleitung_widget::abgeschlossen_slot(bool) { zeit_geaendert(ABGESCHLOSSEN); }
void CWasserWeiterleitung_widget::gefahrenabwehr_slot(bool) { zeit_geaendert(GEFAHR); }
void CWasserWeiterleitung_widget::arbeit_erledigt_slot(bool) { zeit_geaendert(ERLEDIGT); }
void CWasserWeiterleitung_widget::um1_slot(bool) { zeit_geaendert(0); }
void CWasserWeiterleitung_widget::um2_slot(bool) { zeit_geaendert(1); }
void CWasserWeiterleitung_widget::um3_slot(bool) { zeit_geaendert(2); }
void CWasserWeiterleitung_widget::um4_slot(bool) { zeit_geaendert(3); }
void CWasserWeiterleitung_widget::um5_slot(bool) { zeit_geaendert(4); }
void CWasserWeiterleitung_widget::um6_slot(bool) { zeit_geaendert(5); }
void CWasserWeiterleitung_widget::um7_slot(bool) { zeit_geaendert(6); }
void CWasserWeiterleitung_widget::um8_slot(bool) { zeit_geaendert(7); }
void CWasserWeiterleitung_widget::um9_slot(bool) { zeit_geaendert(8); }
void CWasserWeiterleitung_widget::um21_slot(bool) { zeit_geaendert(RUECK); }
void CWasserWeiterleitung_widget::um31_slot(bool) { zeit_geaendert(RUECK + 1); }
void CWasserWeiterleitung_widget::um41_slot(bool) { zeit_geaendert(RUECK + 2); }
void CWasserWeiterleitung_widget::um71_slot(bool) { zeit_geaendert(RUECK + 3); }
void CWasserWeiterleitung_widget::um81_slot(bool) { zeit_geaendert(RUECK + 4); }
void CWasserWeiterleitung_widget::um91_slot(bool) { zeit_geaendert(RUECK + 5); }
void CWasserWeiterleitung_widget::an1_slot() { an_geaendert(1); }
void CWasserWeiterleitung_widget::an2_slot() { an_geaendert(2); }
void CWasserWeiterleitung_widget::an3_slot() { an_geaendert(3); }
void CWasserWeiterleitung_widget::an4_slot() { an_geaendert(4); }
void CWasserWeiterleitung_widget::an5_slot() { an_geaendert(5); }
void CWasserWeiterleitung_widget::an6_slot() { an_geaendert(6); }
void CWasserWeiterleitung_widget::an7_slot() { an_geaendert(7); }
void CWasserWeiterleitung_widget::an8_slot() { an_geaendert(8); }
void CWasserWeiterleitung_widget::an9_slot() { an_geaendert(9); }
void CWasserWeiterleitung_widget::uebernahme1Slot() { uebernahme(0); }
void CWasserWeiterleitung_widget::uebernahme2Slot() { uebernahme(1); }
void CWasserWeiterleitung_widget::uebernahme3Slot() { uebernahme(2); }
void CWasserWeiterleitung_widget::uebernahme4Slot() { uebernahme(3); }
void CWasserWeiterleitung_widget::uebernahme5Slot() { uebernahme(4); }
void CWasserWeiterleitung_widget::uebernahme6Slot() { uebernahme(5); }
void CWasserWeiterleitung_widget::uebernahme7Slot() { uebernahme(6); }
void CWasserWeiterleitung_widget::uebernahme8Slot() { uebernahme(7); }
void CWasserWeiterleitung_widget::uebernahme9Slot() { uebernahme(8); }
void CWasserWeiterleitung_widget::uebernahme21Slot() { uebernahme(RUECK); }
void CWasserWeiterleitung_widget::uebernahme31Slot() { uebernahme(RUECK + 1); }
void CWasserWeiterleitung_widget::uebernahme41Slot() { uebernahme(RUECK + 2); }
void CWasserWeiterleitung_widget::uebernahme71Slot() { uebernahme(RUECK + 3); }
void CWasserWeiterleitung_widget::uebernahme81Slot() { uebernahme(RUECK + 4); }
void CWasserWeiterleitung_widget::uebernahme91Slot() { uebernahme(RUECK + 5); }
void CWasserWeiterleitung_widget::uebernahmeabgeschlossenSlot() { uebernahme(ABGESCHLOSSEN); }
void CWasserWeiterleitung_widget::uebernahmegefahrenabwehrSlot() { uebernahme(GEFAHR); }
void CWasserWeiterleitung_widget::uebernahmearbeit_erledigtSlot() { uebernahme(ERLEDIGT); }
void CWasserWeiterleitung_widget::clear1Slot() { leere(0); }
void CWasserWeiterleitung_widget::clear2Slot() { leere(1); }
void CWasserWeiterleitung_widget::clear3Slot() { leere(2); }
void CWasserWeiterleitung_widget::clear4Slot() { leere(3); }
void CWasserWeiterleitung_widget::clear5Slot() { leere(4); }
void CWasserWeiterleitung_widget::clear6Slot() { leere(5); }
void CWasserWeiterleitung_widget::clear7Slot() { leere(6); }
void CWasserWeiterleitung_widget::clear8Slot() { leere(7); }
void CWasserWeiterleitung_widget::clear9Slot() { leere(8); }
void CWasserWeiterleitung_widget::clear21Slot() { leere(RUECK); }
void CWasserWeiterleitung_widget::clear31Slot() { leere(RUECK + 1); }
void CWasserWeiterleitung_widget::clear41Slot() { leere(RUECK + 2); }
void CWasserWeiterleitung_widget::clear71Slot() { leere(RUECK + 3); }
void CWasserWeiterleitung_widget::clear81Slot() { leere(RUECK + 4); }
void CWasserWeiterleitung_widget::clear91Slot() { leere(RUECK + 5); }
void CWasserWeiterleitung_widget::clearabgeschlossenSlot() { leere(ABGESCHLOSSEN); }
void CWasserWeiterleitung_widget::cleargefahrenabwehrSlot() { leere(GEFAHR); }
void CWasserWeiterleitung_widget::cleararbeit_erledigtSlot() { leere(ERLEDIGT); }

// The water forwarding page on the sectors' page: the return times of
// customer version 40, the rows' name modes by customer version and staff
// lists, and the first person on site.
#include "wasser/forms/cwasserweiterleitung_widget.h"

#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "users/rechte/cmitarbeiter.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Rows with a return time, in the order of their slots.
constexpr int RUECKZEILEN[] = {2, 3, 4, 7, 8, 9};

const int AN_SPALTEN[] = {e_ws_s_wl_an1, e_ws_s_wl_an2, e_ws_s_wl_an3, e_ws_s_wl_an4, e_ws_s_wl_an5,
                          e_ws_s_wl_an6, e_ws_s_wl_an7, e_ws_s_wl_an8, e_ws_s_wl_an9};

bool ist_version(unsigned version) { return gib_ovmisc_kundenversion() == version; }

}  // namespace

CWasserWeiterleitung_widget::CWasserWeiterleitung_widget(QWidget* parent, const char*, Qt::WindowFlags)
    : CSektorWeiterleitungsseite(parent, Qt::WindowFlags())
{
    form.setupUi(this);
    SSpalten spalten;
    std::copy(std::begin(AN_SPALTEN), std::end(AN_SPALTEN), spalten.an.begin());
    spalten.zeit = {e_ws_v_wl_um1, e_ws_v_wl_um2, e_ws_v_wl_um3, e_ws_v_wl_um4,  e_ws_v_wl_um5,  e_ws_v_wl_um6,
                    e_ws_v_wl_um7, e_ws_v_wl_um8, e_ws_v_wl_um9, e_ws_v_wl_um11, e_ws_v_wl_um10, e_ws_v_wl_um12};
    spalten.meldezeit = e_ws_v_meld_zeit;
    spalten.erledigt_still = true;
    // The return times only in customer version 40.
    const bool v40 = ist_version(40);
    std::vector<SZusatzzeit> rueck;
    const int rueck_spalten[] = {e_ws_v_wl_um21, e_ws_v_wl_um31, e_ws_v_wl_um41,
                                 e_ws_v_wl_um71, e_ws_v_wl_um81, e_ws_v_wl_um91};
    if (v40)
        for (size_t r = 0; r < 6; ++r) {
            const size_t i = static_cast<size_t>(RUECKZEILEN[r] - 1);
            rueck.push_back({form.fum1[i], form.fan1pB[i], form.fan1C[i], rueck_spalten[r], true});
        }
    richte_ein(form, spalten, rueck);

    blockiere_signale(true);
    for (int n : RUECKZEILEN) {
        const size_t i = static_cast<size_t>(n - 1);
        QWidget* felder[] = {form.Lum1[i], form.fum1[i], form.fan1pB[i], form.fan1C[i]};
        for (QWidget* w : felder)
            w->setVisible(v40);
    }
    form.ean10->hide();
    connect(form.ean10, &QComboBox::editTextChanged, this, &CWasserWeiterleitung_widget::an10_slot);
    connect(form.ean10, QOverload<int>::of(&QComboBox::activated), this, &CWasserWeiterleitung_widget::an10_slot);
    if (v40) {
        form.textLabel[1]->setText(tr("Verständigung Monteur"));
        form.textLabel[2]->setText(tr("Verständigung 2. Monteur"));
        form.textLabel[3]->setText(tr("Verständigung 3. Monteur"));
        form.textLabel[6]->setText(tr("Verständigung Ingenieur v. D."));
        form.textLabel[7]->setText(tr("Verständigung Elektriker"));
        form.Lgefahrenabwehr->setText(QStringLiteral("Erste Person am Einsatzort"));
        form.ean10->show();
    } else if (ist_version(27)) {
        form.textLabel[4]->setText(tr("Verständigung Polizei"));
        form.textLabel[5]->setText(tr("Verständigung Feuerwehr"));
        form.textLabel[6]->setText(tr("Verständigung Notarzt"));
        form.textLabel[7]->setText(tr("Verständigung zusätzliche Personen"));
        form.textLabel[8]->setText(tr("Verständigung zusätzliche Personen"));
    }
    blockiere_signale(false);
}

CWasserWeiterleitung_widget::~CWasserWeiterleitung_widget() = default;

void CWasserWeiterleitung_widget::blockiere_signale(bool ablockSignals)
{
    CSektorWeiterleitungsseite::blockiere_signale(ablockSignals);
    // The return times also outside customer version 40.
    for (int n : RUECKZEILEN)
        form.fum1[static_cast<size_t>(n - 1)]->blockiere_signale(ablockSignals);
    form.ean10->blockSignals(ablockSignals);
}

unsigned CWasserWeiterleitung_widget::listennummer_40(int zeile) const
{
    if (zeile == 7)
        return 7;
    return fstoerung && fstoerung->ist_trinkwasser() ? 1 : 2;
}

bool CWasserWeiterleitung_widget::zeigt_liste(size_t index) const
{
    return ist_version(40) || ist_mitarbeiterliste(static_cast<unsigned>(index + 1));
}

unsigned CWasserWeiterleitung_widget::gib_listennummer(size_t index) const
{
    const int zeile = static_cast<int>(index) + 1;
    return ist_version(40) ? listennummer_40(zeile) : static_cast<unsigned>(zeile);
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

bool CWasserWeiterleitung_widget::lies_an(size_t index, CQString& an) const
{
    const int zeile = static_cast<int>(index) + 1;
    const CQString feld = form.fan[index]->gib_text();
    if (!ist_listenmodus(zeile)) {
        an = feld;
        return true;
    }
    const CQString liste(form.ean[index]->currentText());
    if (zeile <= 3 || !liste.isEmpty()) {
        an = liste;
        return true;
    }
    an = feld;
    return !feld.isEmpty();
}

void CWasserWeiterleitung_widget::setze_stoerung(CWasserStoerung* astoerung)
{
    fstoerung = astoerung;
    zeige_datensatz(astoerung);
    if (!fstoerung || !ist_version(40))
        return;
    blockiere_signale(true);
    fuelle_combobox(form.ean10, gib_mitarbeiterliste(listennummer_40(10)), fstoerung->gib_string(e_ws_s_wl_an10), true,
                    true);
    blockiere_signale(false);
}

void CWasserWeiterleitung_widget::pruefe()
{
    CQString meldung;
    fstoerung->pruefe(meldung);
}

int CWasserWeiterleitung_widget::gib_berichtsjahr() const { return static_cast<int>(fstoerung->gib_jahr()); }

void CWasserWeiterleitung_widget::an10_slot()
{
    if (ist_aktiv())
        fstoerung->setze_string(e_ws_s_wl_an10, CQString(form.ean10->currentText()));
}

// The sewage forwarding page: rows bound to the fault's name and time
// fields, list mode by the staff lists, the time pre-fill from the report
// day and the completeness check after rows 1, 2 and the repair's end.
#include "abwasser/forms/cawweiterleitung_widget.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawstoerung.h"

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

CAWWeiterleitung_widget::CAWWeiterleitung_widget(QWidget* parent, const char*, bool) : QWidget(parent)
{
    form.setupUi(this);

    // Rows 1 to 9, then hazard averted, repair finished and work done.
    const int namen[] = {e_as_s_wl_an1, e_as_s_wl_an2, e_as_s_wl_an3, e_as_s_wl_an4, e_as_s_wl_an5,
                         e_as_s_wl_an6, e_as_s_wl_an7, e_as_s_wl_an8, e_as_s_wl_an9};
    const int zeiten[] = {e_as_v_wl_um1, e_as_v_wl_um2, e_as_v_wl_um3, e_as_v_wl_um4,  e_as_v_wl_um5,  e_as_v_wl_um6,
                          e_as_v_wl_um7, e_as_v_wl_um8, e_as_v_wl_um9, e_as_v_wl_um11, e_as_v_wl_um10, e_as_v_wl_um12};
    for (size_t i = 0; i < 9; ++i) {
        SZeile& z = fzeilen[i];
        z.name = form.fan[i];
        z.liste = form.ean[i];
        z.zeit = form.fum[i];
        z.jetzt = form.fanpB[i];
        z.leeren = form.fanC[i];
        z.name_id = namen[i];
        z.mitarbeiterzeile = z.liste ? static_cast<int>(i) + 1 : 0;
        z.pruefen = i < 2;
    }
    const std::array<CDatumLineEdit2*, 3> abschlusszeiten{form.fgefahrenabwehr, form.fabgeschlossen,
                                                          form.farbeit_erledigt};
    const std::array<QPushButton*, 3> abschlussjetzt{form.fgefahrenabwehrpB, form.fabgeschlossenpB,
                                                     form.farbeit_erledigtpB};
    const std::array<QPushButton*, 3> abschlussleeren{form.fgefahrenabwehrC, form.fabgeschlossenC,
                                                      form.farbeit_erledigtC};
    for (size_t i = 0; i < 3; ++i) {
        SZeile& z = fzeilen[9 + i];
        z.zeit = abschlusszeiten[i];
        z.jetzt = abschlussjetzt[i];
        z.leeren = abschlussleeren[i];
        z.pruefen = i == 1;
    }
    for (size_t i = 0; i < fzeilen.size(); ++i)
        fzeilen[i].zeit_id = zeiten[i];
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
    for (size_t i = 0; i < fzeilen.size(); ++i)
        verbinde(i);

    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    form.fan[2]->setze_fehlerfarbe(pflicht);
    form.fan[3]->setze_fehlerfarbe(pflicht);
    form.fum[2]->setze_pflichtfarbe(pflicht);
    form.fum[3]->setze_pflichtfarbe(pflicht);

    for (SZeile& z : fzeilen) {
        if (!z.liste)
            continue;
        z.listenmodus = ist_mitarbeiterliste(static_cast<unsigned>(z.mitarbeiterzeile));
        (z.listenmodus ? static_cast<QWidget*>(z.name) : static_cast<QWidget*>(z.liste))->hide();
    }
    blockiere_signale(false);
}

CAWWeiterleitung_widget::~CAWWeiterleitung_widget() = default;

CZeitVDN CAWWeiterleitung_widget::gib_leere_zeit() { return CZeitVDN(0, 0, 3001, 0, 0, 0, 0); }

bool CAWWeiterleitung_widget::ist_listenmodus(int zeile) const
{
    for (const SZeile& z : fzeilen)
        if (z.liste && z.mitarbeiterzeile == zeile)
            return ist_mitarbeiterliste(static_cast<unsigned>(zeile));
    return false;
}

void CAWWeiterleitung_widget::verbinde(size_t index)
{
    SZeile& z = fzeilen[index];
    connect(z.zeit, &CDatumLineEdit2::date_changed_signal, this, [this, index](bool) { zeit_geaendert(index); });
    connect(z.jetzt, &QPushButton::clicked, this, [this, index] { jetzt_gedrueckt(index); });
    connect(z.leeren, &QPushButton::clicked, this, [this, index] { leeren_gedrueckt(index); });
    if (z.name)
        connect(z.name, &QLineEdit::textChanged, this, [this, index] { name_geaendert(index); });
    if (z.liste) {
        connect(z.liste, &QComboBox::editTextChanged, this, [this, index] { name_geaendert(index); });
        connect(z.liste, QOverload<int>::of(&QComboBox::activated), this, [this, index] { name_geaendert(index); });
    }
}

void CAWWeiterleitung_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    for (SZeile& z : fzeilen) {
        if (z.zeit)
            z.zeit->blockiere_signale(ablockSignals);
        if (z.name)
            z.name->blockSignals(ablockSignals);
        if (z.liste)
            z.liste->blockSignals(ablockSignals);
    }
}

void CAWWeiterleitung_widget::setze_stoerung(CAWStoerung* astoerung)
{
    fstoerung = astoerung;
    if (!fstoerung)
        return;
    blockiere_signale(true);
    for (SZeile& z : fzeilen)
        z.zeit->setze_wert(fstoerung->gib_zeit(z.zeit_id).gib_qdatetime());
    for (SZeile& z : fzeilen) {
        if (!z.name)
            continue;
        const CQString name = fstoerung->gib_string(z.name_id);
        if (z.liste && ist_mitarbeiterliste(static_cast<unsigned>(z.mitarbeiterzeile)))
            fuelle_combobox(z.liste, gib_mitarbeiterliste(static_cast<unsigned>(z.mitarbeiterzeile)), name, true,
                            true);
        else
            z.name->setze_text(name);
    }
    blockiere_signale(false);
}

void CAWWeiterleitung_widget::pruefe()
{
    CQString befund;
    fstoerung->pruefe(befund);
}

void CAWWeiterleitung_widget::zeit_geaendert(size_t index)
{
    if (!ist_aktiv())
        return;
    const SZeile& z = fzeilen[index];
    fstoerung->setze_zeit(z.zeit_id, z.zeit->gib_zeit());
    if (z.pruefen)
        pruefe();
}

void CAWWeiterleitung_widget::name_geaendert(size_t index)
{
    if (!ist_aktiv())
        return;
    SZeile& z = fzeilen[index];
    const bool liste = z.liste && ist_mitarbeiterliste(static_cast<unsigned>(z.mitarbeiterzeile));
    fstoerung->setze_string(z.name_id, liste ? CQString(z.liste->currentText()) : z.name->gib_text());
    if (fstoerung->gib_zeit(z.zeit_id).ist_ungueltig() && !z.name->gib_text().isEmpty()) {
        const CZeitVDN meldung = fstoerung->gib_zeit(e_as_v_meld_zeit);
        const CZeitVDN vorgabe =
            meldung.ist_ungueltig()
                ? CZeitVDN(0, 0, static_cast<int>(fstoerung->gib_jahr()), 0, 0, 0, 0)
                : CZeitVDN(meldung.gib_tag(), meldung.gib_monat(), meldung.gib_jahr(), 0, 0, 0, 0);
        // The field reports the change; its slot stores the time.
        z.zeit->setze_wert(vorgabe.gib_qdatetime());
    }
    if (z.pruefen)
        pruefe();
}

void CAWWeiterleitung_widget::jetzt_gedrueckt(size_t index)
{
    if (!ist_aktiv())
        return;
    const SZeile& z = fzeilen[index];
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    z.zeit->setze_wert(jetzt.gib_qdatetime());
    fstoerung->setze_zeit(z.zeit_id, jetzt);
    if (z.pruefen)
        pruefe();
}

void CAWWeiterleitung_widget::leeren_gedrueckt(size_t index)
{
    if (!ist_aktiv())
        return;
    const SZeile& z = fzeilen[index];
    z.zeit->setze_wert(QDateTime());
    fstoerung->setze_zeit(z.zeit_id, gib_leere_zeit());
    if (z.pruefen)
        pruefe();
}

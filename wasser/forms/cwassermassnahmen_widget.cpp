// The water measures page: showing a fault and writing each edit at once.
#include "wasser/forms/cwassermassnahmen_widget.h"

#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_bezeichner.h"
#include "sektor/csektorweiterleitungsseite.h"

#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

// Fills in the button pictures and connects the widgets while the signals are blocked, so nothing
// counts as an edit before the page is ready.
CWasserMassnahmen_widget::CWasserMassnahmen_widget(QWidget* parent, const char*, bool) : QWidget(parent)
{
    form.setupUi(this);
    blockiere_signale(true);
    // The picture file from the support directory comes first; the named icon is used only if that
    // file gives no picture.
    QIcon uhr(suche_support_datei(QStringLiteral("common_uhr_16.png"), true, false));
    if (uhr.isNull())
        uhr = gib_icon(CQString("common_uhr"));
    // Without the clock picture the buttons keep their text.
    if (!uhr.isNull())
        for (QPushButton* k : {form.ABeseitigung, form.AFremdvergabe}) {
            k->setText(QString());
            k->setIcon(uhr);
        }

    using W = CWasserMassnahmen_widget;
    // The A buttons enter the current time, the C buttons clear the time; the date fields
    // themselves report typed changes.
    connect(form.ABeseitigung, &QPushButton::clicked, this, &W::ATerminBeseitigung_slot);
    connect(form.AFremdvergabe, &QPushButton::clicked, this, &W::ATerminFremdvergabe_slot);
    connect(form.CBeseitigung, &QPushButton::clicked, this, &W::CTerminBeseitigung_slot);
    connect(form.CFremdvergabe, &QPushButton::clicked, this, &W::CTerminFremdvergabe_slot);
    connect(form.fBeseitigung, &CDatumLineEdit2::date_changed_signal, this, &W::TerminBeseitigung_slot);
    connect(form.fFremdvergabe, &CDatumLineEdit2::date_changed_signal, this, &W::TerminFremdvergabe_slot);
    connect(form.fFeststellungen, &QTextEdit::textChanged, this, &W::Feststellungen_slot);
    connect(form.fStoerungsbeseitigung, &QTextEdit::textChanged, this, &W::Stoerungsbeseitigung_slot);
    connect(form.fStoerungsbeseitigungZusatz, &QTextEdit::textChanged, this, &W::StoerungsbeseitigungZusatz_slot);
    connect(form.fCenterLeitung, &QLineEdit::textChanged, this, &W::Center_Leitung_slot);
    connect(form.fAuftragsnummer, &QLineEdit::textChanged, this, &W::Auftragsnr_slot);
    connect(form.fFirma, &QLineEdit::textChanged, this, &W::Firma_slot);
    connect(form.fBestellschein, &QLineEdit::textChanged, this, &W::BestellscheinFirma_slot);
    connect(form.fKosten, &QLineEdit::textChanged, this, &W::Kosten_slot);
    blockiere_signale(false);
}

CWasserMassnahmen_widget::~CWasserMassnahmen_widget() = default;

// Sets the flag of the page and blocks the fields that write into the fault. A new field must be
// added to the list, or setze_stoerung would run its slot while filling it. The block is a plain
// switch without a count, so one call with false ends it.
void CWasserMassnahmen_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    form.fBeseitigung->blockiere_signale(ablockSignals);
    form.fFremdvergabe->blockiere_signale(ablockSignals);
    QObject* widgets[] = {form.fFeststellungen, form.fStoerungsbeseitigung, form.fStoerungsbeseitigungZusatz,
                          form.fCenterLeitung,  form.fAuftragsnummer,       form.fFirma,
                          form.fBestellschein,  form.fKosten};
    for (QObject* w : widgets)
        w->blockSignals(ablockSignals);
}

// Shows the fault and makes it the target of later edits. With null the method returns before
// touching a field, so the previous texts remain displayed.
void CWasserMassnahmen_widget::setze_stoerung(CWasserStoerung* astoerung)
{
    fstoerung = astoerung;
    if (!fstoerung)
        return;
    // setText and setPlainText raise textChanged; unblocked, each field would write its text back
    // while the page is still being filled.
    blockiere_signale(true);
    form.fBeseitigung->setze_wert(fstoerung->gib_zeit(e_ws_v_beseitigung).gib_qdatetime());
    form.fFremdvergabe->setze_wert(fstoerung->gib_zeit(e_ws_v_fremdvergabe).gib_qdatetime());
    form.fFeststellungen->setPlainText(fstoerung->gib_feststellungen());
    form.fStoerungsbeseitigung->setPlainText(fstoerung->gib_string(e_ws_s_beseitigung1));
    form.fStoerungsbeseitigungZusatz->setPlainText(fstoerung->gib_string(e_ws_s_beseitigung2));
    form.fCenterLeitung->setText(fstoerung->gib_string(e_ws_s_cleitung));
    form.fAuftragsnummer->setText(fstoerung->gib_string(e_ws_s_auftragnr));
    form.fFirma->setText(fstoerung->gib_string(e_ws_s_firma));
    form.fBestellschein->setText(fstoerung->gib_string(e_ws_s_bestellung_firma));
    const unsigned kosten = fstoerung->gib_uint(e_ws_i_kosten);
    // 99999999 stands for costs not set and shows as an empty field. The cast back to a signed
    // number undoes the one in Kosten_slot: -5 is stored as 4294967291 and shown as -5 again.
    form.fKosten->setText(kosten == 99999999u ? QString() : QString::number(static_cast<int32_t>(kosten)));
    blockiere_signale(false);
}

// Common path of the single-line text fields: the slot names the field and its column, and the
// text is stored with every change, not on leaving the field.
void CWasserMassnahmen_widget::schreibe(QLineEdit* feld, int spalte)
{
    if (ist_aktiv())
        fstoerung->setze_string(spalte, CQString(feld->text()));
}

// The findings go through a setter of their own, as they are read in setze_stoerung, not through a
// single text column.
void CWasserMassnahmen_widget::Feststellungen_slot()
{
    if (ist_aktiv())
        fstoerung->setze_feststellungen(form.fFeststellungen->gib_text());
}

void CWasserMassnahmen_widget::Stoerungsbeseitigung_slot()
{
    if (ist_aktiv())
        fstoerung->setze_string(e_ws_s_beseitigung1, form.fStoerungsbeseitigung->gib_text());
}

void CWasserMassnahmen_widget::StoerungsbeseitigungZusatz_slot()
{
    if (ist_aktiv())
        fstoerung->setze_string(e_ws_s_beseitigung2, form.fStoerungsbeseitigungZusatz->gib_text());
}

void CWasserMassnahmen_widget::Center_Leitung_slot() { schreibe(form.fCenterLeitung, e_ws_s_cleitung); }
void CWasserMassnahmen_widget::Auftragsnr_slot() { schreibe(form.fAuftragsnummer, e_ws_s_auftragnr); }
void CWasserMassnahmen_widget::Firma_slot() { schreibe(form.fFirma, e_ws_s_firma); }
void CWasserMassnahmen_widget::BestellscheinFirma_slot() { schreibe(form.fBestellschein, e_ws_s_bestellung_firma); }

void CWasserMassnahmen_widget::Kosten_slot()
{
    if (!ist_aktiv())
        return;
    bool ok = false;
    // Reads a decimal int. "250" gives 250; "12,50" or a number beyond the int range such as
    // 3000000000 fails and is stored as not set.
    const int wert = form.fKosten->text().toInt(&ok, 10);
    // Not a whole number (empty too): not set.
    fstoerung->setze_uint(e_ws_i_kosten, ok ? static_cast<unsigned>(wert) : 99999999u);
}

// The validity flag is ignored, so whatever time the field returns is stored. The check runs
// afterwards because it has to see the new time; the time of the contract award below is stored
// without one.
void CWasserMassnahmen_widget::TerminBeseitigung_slot(bool)
{
    if (!ist_aktiv())
        return;
    fstoerung->setze_zeit(e_ws_v_beseitigung, form.fBeseitigung->gib_zeit());
    CQString meldung;
    fstoerung->pruefe(meldung);
}

void CWasserMassnahmen_widget::TerminFremdvergabe_slot(bool)
{
    if (ist_aktiv())
        fstoerung->setze_zeit(e_ws_v_fremdvergabe, form.fFremdvergabe->gib_zeit());
}

// Enters the current time into a field and its column. Both get the same moment, taken once.
void CWasserMassnahmen_widget::uebernehme_jetzt(CDatumLineEdit2* feld, int spalte)
{
    if (!ist_aktiv())
        return;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // The field reports the time at its precision; the column keeps the
    // seconds.
    feld->setze_wert(jetzt.gib_qdatetime());
    // Must stay after setze_wert: a change signal of the field would store the field's less
    // precise time, and this line then replaces it.
    fstoerung->setze_zeit(spalte, jetzt);
}

// Clears a time in both places. The field takes a null QDateTime, while the column gets the empty
// time shared with the forwarding page, written last so that it is the value that remains.
void CWasserMassnahmen_widget::leere(CDatumLineEdit2* feld, int spalte)
{
    if (!ist_aktiv())
        return;
    feld->setze_wert(QDateTime());
    fstoerung->setze_zeit(spalte, CSektorWeiterleitungsseite::gib_leere_zeit());
}

// Field and column must belong together in each of these four calls; a mixed pair would show one
// time and store it as the other.
void CWasserMassnahmen_widget::ATerminBeseitigung_slot() { uebernehme_jetzt(form.fBeseitigung, e_ws_v_beseitigung); }
void CWasserMassnahmen_widget::ATerminFremdvergabe_slot() { uebernehme_jetzt(form.fFremdvergabe, e_ws_v_fremdvergabe); }
void CWasserMassnahmen_widget::CTerminBeseitigung_slot() { leere(form.fBeseitigung, e_ws_v_beseitigung); }
void CWasserMassnahmen_widget::CTerminFremdvergabe_slot() { leere(form.fFremdvergabe, e_ws_v_fremdvergabe); }

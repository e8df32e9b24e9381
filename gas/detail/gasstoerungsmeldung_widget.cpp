/*
 * Shows and edits the report data of one gas fault. setze_stoerung has to supply the fault first:
 * it fills the fields with signals blocked, and afterwards the slots write each edit back into the
 * record. Both pick lists are also entered in the record as input interfaces and must be taken off
 * when the fault changes or the page goes. The report kind steers the sub-network list, while
 * event and fault location together steer the DVGW mark, the form's pages and the component data.
 */
#include "gas/detail/gasstoerungsmeldung_widget.h"

#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/detail/gasstoerungsmeldung_hilfen.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>

namespace {

// Data role that marks a list entry as a message; it is counted from Qt::UserRole to stay clear of
// Qt's own roles.
constexpr int kHinweisRolle = Qt::UserRole + 69;

// Uses a fixed translation context, so these texts are looked up under "GasStoerungsmeldung"
// whatever the class is called.
QString tr_form(const char* text) { return QCoreApplication::translate("GasStoerungsmeldung", text); }

const char* const kTeilnetzText =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:600; "
    "font-style:normal;\">\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\"><span style=\" font-size:8pt;\">Teilnetzbereich</span></p>\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\"><span style=\" font-size:8pt;\">(bei Gasgeruch)</span></p></body></html>";

// The sub-network number with the bracketed net name when it has one.
QString teilnetz_text(const CQString& nummer, const COdorierung* odorierung)
{
    // Number 12 with net name Nord gives "12 (Nord)". TeilnetzbereichSlot cuts at the first space
    // to get the number back, so the number must stay in front and hold no space itself.
    QString text = nummer;
    if (odorierung) {
        const CQString name = odorierung->gib_string(e_gno_s_netzname);
        if (!name.isEmpty()) text += QStringLiteral(" (%1)").arg(QString(name));
    }
    return text;
}

}  // namespace

GasStoerungsmeldung_widget::GasStoerungsmeldung_widget(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    baue_formular();
    // Stays blocked until the end of the constructor, so that setting up the connected fields does
    // not reach the slots.
    blockiere_signale(true);
    fstoerung = nullptr;
    ferfassungswidget = nullptr;
    fTA2pB->setText(QString());
    fTA2pB->setIcon(QIcon(suche_support_datei(QStringLiteral("common_uhr_16.png"), true, false)));
    // Takes values from 0 upwards with up to five decimals; the page is the validator's parent and
    // deletes it.
    auto* validator = new QDoubleValidator(this);
    validator->setBottom(0);
    validator->setDecimals(5);
    fSpuerwertEdit->setze_validator(validator);
    ftimeEdit2->setze_pflichtfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    ftimeEdit2->setze_pflicht(true);

    using W = GasStoerungsmeldung_widget;
    connect(ftimeEdit2, &CDatumLineEdit2::date_changed_signal, this, &W::datetime_changed_slot);
    connect(fTA2pB, &QPushButton::clicked, this, &W::uebernahmeTASlot);
    verbinde_combo(fMeldungsartCombo, &W::MeldungsartSlot);
    verbinde_combo(fUndichtigkeitCombo, &W::UndichtigkeitSlot);
    verbinde_combo(fSpuermethodeCombo, &W::SpuermethodeSlot);
    verbinde_combo(fTeilnetzbereichCombo, &W::TeilnetzbereichSlot);
    verbinde_combo(fStoerungCombo, &W::StoerungSlot);
    verbinde_combo(fUrsacheCombo, &W::UrsacheSlot);
    verbinde_combo(fMassnahmeCombo, &W::MassnahmeSlot);
    verbinde_combo(fErgebnisCombo, &W::ErgebnisSlot);
    connect(fHAECombo, QOverload<int>::of(&QComboBox::activated), this, &W::HAESlot);
    connect(fSpuerwertEdit, &QLineEdit::textChanged, this, &W::SpuerwertSlot);
    connect(fstoerungsortAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(fEreignisAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);

    fstoerungsortAuswahl->leere_menue();
    fstoerungsortAuswahl->setze_infobasis(&gib_gaskatalog_stoerungsort());
    fstoerungsortAuswahl->setze_beschreibung(CQString(tr("- Bitte Auswahl Stoerungsort -")));
    fEreignisAuswahl->leere_menue();
    fEreignisAuswahl->setze_infobasis(&gib_gaskatalog_unfallart());
    fEreignisAuswahl->setze_beschreibung(CQString(tr("- Bitte Auswahl Ereignis -")));
    // Customer version 27 does without detection method and value. The widgets are only hidden:
    // setze_stoerung still fills them.
    if (gib_ovmisc_kundenversion() == 27)
        for (QWidget* w : std::initializer_list<QWidget*>{LSpuermethode, fSpuermethodeCombo, LSpuerwert, fSpuerwertEdit,
                                                          textLabel1})
            w->hide();
    blockiere_signale(false);
}

GasStoerungsmeldung_widget::~GasStoerungsmeldung_widget()
{
    // The record still knows the input interfaces of the two pick lists, which vanish with this
    // page, so they are taken off first. The fault must therefore still exist when the page is
    // destroyed.
    if (!fstoerung) return;
    fstoerung->entferne_eingabe(e_gs_s_stoerort, fstoerungsortAuswahl->gib_eingabeinterface());
    fstoerung->entferne_eingabe(e_gs_s_ua, fEreignisAuswahl->gib_eingabeinterface());
}

// Leads both picking an entry and typing into an editable box to one slot. activated comes only
// from the user, but editTextChanged also follows text set by the program, which is why filling a
// box needs blocked signals. A pick in an editable box may call the slot twice; the second call
// writes the same text again.
void GasStoerungsmeldung_widget::verbinde_combo(CComboBox* box, void (GasStoerungsmeldung_widget::*slot)())
{
    connect(box, QOverload<int>::of(&QComboBox::activated), this, slot);
    connect(box, &QComboBox::editTextChanged, this, slot);
}

// Creates the widgets and then places them in one grid of columns 0 to 7. The fields of both kinds
// of record are laid out together here; setze_stoerung hides those that do not apply.
void GasStoerungsmeldung_widget::baue_formular()
{
    // A name given to the constructor is kept.
    if (objectName().isEmpty()) setObjectName(QStringLiteral("GasStoerungsmeldung"));
    resize(666, 434);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setMaximumSize(700, 16777215);
    setWindowTitle(tr_form("CGasStoerungsmeldung"));
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    auto caption = [this](const char* name, const char* text, bool hoehe) {
        QLabel* l = gib_gas_fettes_label(this, name, tr_form(text));
        // With hoehe the caption is exactly 20 pixels high. The sub-network caption passes false,
        // because its two lines would not fit.
        if (hoehe) {
            l->setMinimumSize(0, 20);
            l->setMaximumSize(16777215, 20);
        }
        return l;
    };
    // An editable box lets the user enter text that is not in its list, and schreibe_combo stores
    // that text as it stands.
    auto combo = [this](const char* name, bool editierbar) {
        auto* c = new CComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setEditable(editierbar);
        return c;
    };
    auto auswahl = [this](const char* name) {
        auto* a = new CPopupAuswahl(this);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    fMassnahmeCombo = combo("fMassnahmeCombo", true);
    fSpuerwertEdit = new CLineEdit(this);
    fSpuerwertEdit->setObjectName(QStringLiteral("fSpuerwertEdit"));
    fSpuerwertEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    fSpuerwertEdit->setMaximumSize(70, 32767);
    LSpuerwert = caption("LSpuerwert", "Spürwert", true);
    textLabel1 = new QLabel(tr_form("[%]"), this);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    textLabel1->setWordWrap(false);
    LTeilnetzbereich = caption("LTeilnetzbereich", kTeilnetzText, false);
    fTeilnetzbereichCombo = combo("fTeilnetzbereichCombo", false);
    fTeilnetzbereichCombo->setMaximumSize(16777215, 20);
    LGetroffeneMassnahme = caption("LGetroffeneMassnahme", "Getroffene Maßnahme", true);
    LSpuermethode = caption("LSpuermethode", "Spürmethode", true);
    fUndichtigkeitCombo = new CComboBox(this);
    fUndichtigkeitCombo->setObjectName(QStringLiteral("fUndichtigkeitCombo"));
    fUndichtigkeitCombo->setMaximumSize(100, 32767);
    LUndichtigkeit = caption("LUndichtigkeit", "Undichtigkeit", true);
    fstoerungsortAuswahl = auswahl("fstoerungsortAuswahl");
    Lstoerungsort = caption("Lstoerungsort", "Störungsort", true);
    fUrsacheCombo = combo("fUrsacheCombo", true);
    LUrsache = caption("LUrsache", "Ursache", true);
    fEreignisAuswahl = auswahl("fEreignisAuswahl");
    LEreignis = caption("LEreignis", "Ereignis", true);
    fStoerungCombo = combo("fStoerungCombo", true);
    LStoerung = caption("LStoerung", "Störung", true);
    LMeldungsart = caption("LMeldungsart", "Art der Meldung", true);
    fMeldungsartCombo = combo("fMeldungsartCombo", false);
    fMeldungsartCombo->setStyleSheet(QString());
    fSpuermethodeCombo = combo("fSpuermethodeCombo", true);
    fTA2pB = new QPushButton(tr_form("aZ"), this);
    fTA2pB->setObjectName(QStringLiteral("fTA2pB"));
    fTA2pB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    fTA2pB->setMaximumSize(20, 20);
    fTA2pB->setToolTip(tr_form("Aktuelle Zeit übernehmen"));
    ftimeEdit2 = new CDatumLineEdit2(this);
    ftimeEdit2->setObjectName(QStringLiteral("ftimeEdit2"));
    ftimeEdit2->setMinimumSize(130, 0);
    ftimeEdit2->setMaximumSize(130, 32767);
    fstoereintrittLabel2 = caption("fstoereintrittLabel2", "Störungsbeginn", false);
    label = new QLabel(tr_form("<html><head/><body><p><span style=\" color:#ff0000;\">Hinweis: Relevant für "
                               "Gasgeruchsmeldestatistik!</span></p></body></html>"),
                       this);
    label->setObjectName(QStringLiteral("label"));
    // Rich-text captions get room for all their text.
    label->setMinimumWidth(label->sizeHint().width());
    // The caption has two paragraphs, so it needs two line spacings and a little margin: a spacing
    // of 14 pixels gives 2 * 14 + 4 = 32.
    LTeilnetzbereich->setMinimumHeight(2 * QFontMetrics(LTeilnetzbereich->font()).lineSpacing() + 4);
    fHAECombo = new CComboBox(this);
    fHAECombo->setObjectName(QStringLiteral("fHAECombo"));
    fHAECombo->setMaximumSize(70, 32767);
    fErgebnisCombo = combo("fErgebnisCombo", true);
    LHAE = caption("LHAE", "HAE in Betrieb", true);
    LErgebnis = caption("LErgebnis", "Ergebnis", true);

    QGridLayout* g = gridLayout;
    g->addWidget(fstoereintrittLabel2, 0, 0);
    g->addWidget(ftimeEdit2, 0, 1, 1, 4);
    g->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 5);
    g->addWidget(fTA2pB, 0, 6);
    g->addItem(new QSpacerItem(242, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 7);
    g->addWidget(LMeldungsart, 1, 0);
    g->addWidget(fMeldungsartCombo, 1, 1, 1, 6);
    g->addWidget(label, 1, 7);
    g->addWidget(LStoerung, 2, 0);
    g->addWidget(fStoerungCombo, 2, 1, 1, 7);
    g->addWidget(LUrsache, 3, 0);
    g->addWidget(fUrsacheCombo, 3, 1, 1, 7);
    g->addWidget(LEreignis, 4, 0);
    g->addWidget(fEreignisAuswahl, 4, 1, 1, 7);
    g->addWidget(Lstoerungsort, 5, 0);
    g->addWidget(fstoerungsortAuswahl, 5, 1, 1, 7);
    g->addWidget(LUndichtigkeit, 6, 0);
    g->addWidget(fUndichtigkeitCombo, 6, 1, 1, 3);
    g->addWidget(LSpuermethode, 7, 0);
    g->addWidget(fSpuermethodeCombo, 7, 1, 1, 7);
    g->addWidget(LSpuerwert, 8, 0);
    g->addWidget(fSpuerwertEdit, 8, 1, 1, 2);
    g->addWidget(textLabel1, 8, 3);
    g->addItem(new QSpacerItem(343, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 8, 4, 1, 4);
    g->addWidget(LTeilnetzbereich, 9, 0);
    g->addWidget(fTeilnetzbereichCombo, 9, 1, 1, 7);
    // This caption spans two columns, so its box starts in column 2; the boxes of the two rows
    // below start there as well to stay in line.
    g->addWidget(LGetroffeneMassnahme, 10, 0, 1, 2);
    g->addWidget(fMassnahmeCombo, 10, 2, 1, 6);
    g->addWidget(LErgebnis, 11, 0);
    g->addWidget(fErgebnisCombo, 11, 2, 1, 6);
    g->addWidget(LHAE, 12, 0);
    g->addWidget(fHAECombo, 12, 2, 1, 2);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 1, 0);
    // Each call puts its second widget right behind the first, so the calls have to follow the
    // order of the chain.
    setTabOrder(ftimeEdit2, fTA2pB);
    setTabOrder(fTA2pB, fMeldungsartCombo);
    setTabOrder(fMeldungsartCombo, fEreignisAuswahl);
    setTabOrder(fEreignisAuswahl, fstoerungsortAuswahl);
    setTabOrder(fstoerungsortAuswahl, fUndichtigkeitCombo);
    setTabOrder(fUndichtigkeitCombo, fSpuermethodeCombo);
    setTabOrder(fSpuermethodeCombo, fSpuerwertEdit);
}

// Sets the state and does not count: a call with false opens everything, even inside a longer
// block. Qt's blocking of the page silences only signals it sends itself, so the slots test
// fblockiert as well. auswahl_geandert_slot does not test it and depends on the two pick lists
// being blocked here.
void GasStoerungsmeldung_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    ftimeEdit2->blockiere_signale(ablockSignals);
    fstoerungsortAuswahl->blockSignals(ablockSignals);
    fEreignisAuswahl->blockSignals(ablockSignals);
    for (CComboBox* c : {fMassnahmeCombo, fTeilnetzbereichCombo, fUndichtigkeitCombo, fUrsacheCombo, fStoerungCombo,
                         fMeldungsartCombo, fSpuermethodeCombo, fHAECombo, fErgebnisCombo})
        c->blockSignals(ablockSignals);
}

// Offers the entries of list kind art and passes the text stored in column spalte as the current
// one. Without a registered service the list is empty, but the stored text is still passed on.
// fstoerung is used unchecked, so the caller must have set it.
void GasStoerungsmeldung_widget::fuelle_liste(CComboBox* box, int art, int spalte)
{
    const auto& gib_liste = gib_gas_meldungsseiten_dienste().gib_liste;
    const std::list<CQString> eintraege = gib_liste ? gib_liste(art) : std::list<CQString>();
    fuelle_combobox(box, eintraege, fstoerung->gib_string(spalte), true, true);
}

void GasStoerungsmeldung_widget::zeige_meldungsart()
{
    if (!fstoerung) return;
    // The earlier state is put back instead of simply unblocking, so the call also fits inside a
    // block of the whole page.
    const bool gesperrt = fMeldungsartCombo->blockSignals(true);
    fMeldungsartCombo->setze_aktuellen_text(fstoerung->gib_string(e_gs_s_meld_art));
    fMeldungsartCombo->blockSignals(gesperrt);
}

// Takes over a fault and shows it. A null fault is ignored and the previous one stays. The signals
// remain blocked from the first field to the last, since the slots would otherwise treat the
// filling as edits and write back into the record.
void GasStoerungsmeldung_widget::setze_stoerung(CGasStoerung* stoerung)
{
    if (!stoerung) return;
    // The old record must let go of the pick lists before they are entered in the new one. When
    // the same fault is given again, nothing is taken off and the interfaces are just set once
    // more.
    if (fstoerung && fstoerung != stoerung) {
        fstoerung->entferne_eingabe(e_gs_s_stoerort, fstoerungsortAuswahl->gib_eingabeinterface());
        fstoerung->entferne_eingabe(e_gs_s_ua, fEreignisAuswahl->gib_eingabeinterface());
    }
    fstoerung = stoerung;
    blockiere_signale(true);
    // The year comes from the fault's key, not from the event time shown in the field.
    ftimeEdit2->setze_jahr_text(CQString(QString::number(fstoerung->gib_schluessel().gib_jahr())));
    ftimeEdit2->setze_jahrpruefung(true, false);
    ftimeEdit2->setze_wert(fstoerung->gib_zeit(e_gs_v_ta).gib_qdatetime());
    fstoerung->setze_eingabe(e_gs_s_stoerort, fstoerungsortAuswahl->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_gs_s_ua, fEreignisAuswahl->gib_eingabeinterface());
    // The switch is static and so belongs to the class, not to this one fault.
    CGasStoerung::setze_schreibschalter(true);
    fuelle_liste(fMeldungsartCombo, 7, e_gs_s_meld_art);
    fuelle_teilnetzbereich();
    fuelle_liste(fUndichtigkeitCombo, 2, e_gs_s_undichtigkeit);
    fuelle_liste(fSpuermethodeCombo, 4, e_gs_s_spuermethode);
    const double spuerwert = fstoerung->gib_double(e_gs_d_spuerwert, true);
    // The value 99999999 is shown as an empty field; 2.5, for example, appears as "2.5".
    // fSpuerwertEdit is not among the widgets blockiere_signale blocks, so here fblockiert is what
    // keeps SpuerwertSlot from writing.
    fSpuerwertEdit->setze_text(CQString(spuerwert == 99999999.0 ? QString() : QStringLiteral("%1").arg(spuerwert)));
    // Records for which ist_ab_g410a holds use the catalogue codes for event and fault location.
    // The others use the free lists for fault, cause, measure, result and HAE. Time, report kind,
    // leak and detection fields serve both.
    if (fstoerung->ist_ab_g410a()) {
        for (QWidget* w : std::initializer_list<QWidget*>{LStoerung, fStoerungCombo, LUrsache, fUrsacheCombo,
                                                          LGetroffeneMassnahme, fMassnahmeCombo, LErgebnis,
                                                          fErgebnisCombo, LHAE, fHAECombo})
            w->hide();
        fEreignisAuswahl->setze_text(fstoerung->gib_string(e_gs_s_ua));
        fstoerungsortAuswahl->setze_text(fstoerung->gib_string(e_gs_s_stoerort));
    } else {
        // Has to come after fuelle_teilnetzbereich, which may just have made the sub-network
        // widgets visible.
        for (QWidget* w : std::initializer_list<QWidget*>{LEreignis, fEreignisAuswahl, Lstoerungsort,
                                                          fstoerungsortAuswahl, LTeilnetzbereich,
                                                          fTeilnetzbereichCombo})
            w->hide();
        fuelle_liste(fStoerungCombo, 5, e_gs_s_stoerung);
        fuelle_liste(fUrsacheCombo, 6, e_gs_s_ursache);
        fuelle_liste(fMassnahmeCombo, 3, e_gs_s_massnahme);
        fuelle_liste(fErgebnisCombo, 1, e_gs_s_ergebnis);
        // HAE uses list kind 2, the same answers as the leak field.
        fuelle_liste(fHAECombo, 2, e_gs_s_HAE);
    }
    blockiere_signale(false);
}

bool GasStoerungsmeldung_widget::ist_hinweiseintrag(const CComboBox* box, int index)
{
    // Index -1, an empty selection, is no message. An ordinary entry carries no data in this role,
    // and the resulting invalid value reads as false, so only messages need a mark.
    return box && index >= 0 && box->itemData(index, kHinweisRolle).toBool();
}

// Decides by gas smell, customer version and the number of nets for year and supplier whether the
// list is shown and what it holds. It also writes to the record: e_gs_s_teilnetz_nr can be cleared
// or replaced without any choice by the user.
void GasStoerungsmeldung_widget::fuelle_teilnetzbereich()
{
    if (!fstoerung) return;
    const bool vorher = fTeilnetzbereichCombo->blockSignals(true);
    const unsigned jahr = static_cast<unsigned>(fstoerung->gib_schluessel().gib_jahr());
    const CQString evu = fstoerung->gib_evunummer();
    auto zeige = [this](bool sichtbar) {
        LTeilnetzbereich->setVisible(sichtbar);
        fTeilnetzbereichCombo->setVisible(sichtbar);
    };
    // The list of the odorisation sub-networks, the stored one (with its net
    // name) selected and added when missing.
    auto fuelle_netze = [&](const COdorierungListe& netze, bool name_auch_ohne_nummer) {
        const CQString nummer = fstoerung->gib_string(e_gs_s_teilnetz_nr);
        QString aktuell = nummer;
        // With an empty number the net is looked up only if name_auch_ohne_nummer is set. If the
        // look-up gives null, teilnetz_text returns the bare number.
        if (!nummer.isEmpty() || name_auch_ohne_nummer)
            aktuell = teilnetz_text(nummer, COdorierungen::finde_teilnetz(jahr, evu, nummer));
        std::list<CQString> eintraege;
        for (COdorierung* o : netze) eintraege.push_back(CQString(teilnetz_text(o->gib_schluessel().gib_netznummer(), o)));
        fuelle_combobox(fTeilnetzbereichCombo, eintraege, CQString(aktuell), true, true);
    };
    // Without gas smell the number is erased, not just hidden. A net chosen from several is
    // therefore not restored when the report kind is switched away and back.
    if (!fstoerung->ist_gasgeruch()) {
        zeige(false);
        fstoerung->setze_string(e_gs_s_teilnetz_nr, CQString());
    } else if (gib_ovmisc_kundenversion() == 1) {
        // Without the street look-up the stored number stays.
        if (const auto& teilnetz_nr = gib_gas_meldungsseiten_dienste().gib_teilnetz_nr)
            fstoerung->setze_string(e_gs_s_teilnetz_nr,
                                    teilnetz_nr(static_cast<int>(jahr), fstoerung->gib_string(e_gs_s_stoer_plz),
                                                fstoerung->gib_string(e_gs_s_stoer_ort),
                                                fstoerung->gib_string(e_gs_s_stoer_ortsteil)));
        // fuelle_netze reads the stored number to select the entry, so it must run after the
        // look-up above has written it.
        zeige(true);
        fuelle_netze(COdorierungen::gib_liste_jahr_evu(jahr, evu), false);
    } else {
        const COdorierungListe netze = COdorierungen::gib_liste_jahr_evu(jahr, evu);
        // No net for this year and supplier: the box shows only a message, and the number already
        // stored is left as it is.
        if (netze.empty()) {
            zeige(true);
            fTeilnetzbereichCombo->clear();
            fTeilnetzbereichCombo->addItem(
                tr("Es fehlt der Teilnetzbereich der Odorierung des Jahres %1 für Versorger %2").arg(jahr).arg(QString(evu)));
            // A message, not a sub-network: it cannot be chosen and is never stored.
            fTeilnetzbereichCombo->setItemData(0, true, kHinweisRolle);
            // Without flags the entry is neither enabled nor selectable. This needs a
            // QStandardItemModel; with another model the mark set above still lets
            // TeilnetzbereichSlot recognise the message.
            if (auto* modell = qobject_cast<QStandardItemModel*>(fTeilnetzbereichCombo->model()))
                modell->item(0)->setFlags(Qt::NoItemFlags);
            fTeilnetzbereichCombo->setCurrentIndex(0);
        } else if (netze.size() == 1) {
            // A single net leaves nothing to choose, so its number is stored directly and the box
            // stays hidden.
            zeige(false);
            fstoerung->setze_string(e_gs_s_teilnetz_nr, netze.front()->gib_schluessel().gib_netznummer());
        } else {
            zeige(true);
            fuelle_netze(netze, true);
        }
    }
    fTeilnetzbereichCombo->blockSignals(vorher);
}

// Turns the record back into a plain report: DVGW mark off, event and fault location both 99. The
// event list shows the 99, the location list is left empty. As the signals are blocked,
// auswahl_geandert_slot does not run, and neither a rule check nor a refresh of the pages starts
// from here.
void GasStoerungsmeldung_widget::ruecksetze_auf_meldung()
{
    if (!fstoerung) return;
    blockiere_signale(true);
    fstoerung->setze_bool(e_gs_b_DVGWrelevant, false);
    fstoerung->setze_string(e_gs_s_ua, CQString("99"));
    fEreignisAuswahl->leere_auswahl();
    fEreignisAuswahl->setze_text(CQString("99"));
    fstoerung->setze_string(e_gs_s_stoerort, CQString("99"));
    fstoerungsortAuswahl->leere_auswahl();
    blockiere_signale(false);
}

// Stores the time whether or not the field reports it as valid, then copies it to the eintritt_b
// page if form, page and field exist. The field there is found by its object name "ftimeEdit2";
// under another name the copy would silently not happen.
void GasStoerungsmeldung_widget::datetime_changed_slot(bool aisvalid)
{
    (void)aisvalid;
    if (!fstoerung || fblockiert) return;
    const CZeitVDN wert = ftimeEdit2->gib_zeit();
    fstoerung->setze_zeit(e_gs_v_ta, wert);
    if (ferfassungswidget)
        if (CGasStoerungsseite* b = ferfassungswidget->gib_seite(EGasStoerungsseite::eintritt_b))
            if (auto* zeit = b->gib_widget()->findChild<CDatumLineEdit2*>(QStringLiteral("ftimeEdit2"))) {
                // Blocked so that the other page does not take the copied time for an edit of its
                // own.
                const bool vorher = zeit->blockiere_signale(true);
                zeit->setze_wert(wert.gib_qdatetime());
                zeit->blockiere_signale(vorher);
            }
    pruefe_gas_stoerung(fstoerung);
}

void GasStoerungsmeldung_widget::uebernahmeTASlot()
{
    if (!fstoerung || fblockiert) return;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    QDateTime zeit = jetzt.gib_qdatetime();
    // Rebuilding the time from its parts drops the milliseconds: 14:03:27.518 becomes 14:03:27.
    zeit.setTime(QTime(zeit.time().hour(), zeit.time().minute(), zeit.time().second()));
    fstoerung->setze_zeit(e_gs_v_ta, CZeitVDN(zeit));
    // Signals stay open here, so a change reported by the field leads on to datetime_changed_slot
    // with its copy to the other page and its rule check.
    ftimeEdit2->setze_wert(zeit);
}

// Common write path of the combo box slots. The box is blocked during the write, so that a change
// made to it meanwhile does not call the slot again.
void GasStoerungsmeldung_widget::schreibe_combo(CComboBox* box, int spalte)
{
    if (!fstoerung || fblockiert) return;
    const bool vorher = box->blockSignals(true);
    fstoerung->setze_string(spalte, CQString(box->currentText()));
    box->blockSignals(vorher);
}

// The report kind is stored first, because the check mark, the sub-network list and the rule check
// that follow all ask the record and not the box.
void GasStoerungsmeldung_widget::MeldungsartSlot()
{
    if (!fstoerung || fblockiert) return;
    schreibe_combo(fMeldungsartCombo, e_gs_s_meld_art);
    if (ferfassungswidget && ferfassungswidget->fGasgeruchCheck) {
        // The block lasts to the end of this if branch, so the check mark follows the record
        // without setting off the form's own handling.
        const QSignalBlocker sperre(ferfassungswidget->fGasgeruchCheck);
        ferfassungswidget->fGasgeruchCheck->setChecked(fstoerung->ist_gasgeruch());
    }
    fuelle_teilnetzbereich();
    pruefe_gas_stoerung(fstoerung);
}

void GasStoerungsmeldung_widget::UndichtigkeitSlot()
{
    if (!fstoerung || fblockiert) return;
    schreibe_combo(fUndichtigkeitCombo, e_gs_s_undichtigkeit);
    pruefe_gas_stoerung(fstoerung);
}

// Stores the text only; unlike after the leak field, no rule check follows.
void GasStoerungsmeldung_widget::SpuermethodeSlot() { schreibe_combo(fSpuermethodeCombo, e_gs_s_spuermethode); }

void GasStoerungsmeldung_widget::SpuerwertSlot()
{
    if (!fstoerung || fblockiert) return;
    // textChanged comes with every keystroke, so half-typed numbers pass through here too and are
    // replaced by the next one.
    fstoerung->setze_double(e_gs_d_spuerwert, lies_gas_zahl(fSpuerwertEdit->gib_text()));
}

void GasStoerungsmeldung_widget::TeilnetzbereichSlot()
{
    if (!fstoerung || fblockiert) return;
    // The missing-sub-network message is no number: it is never stored.
    if (ist_hinweiseintrag(fTeilnetzbereichCombo, fTeilnetzbereichCombo->currentIndex())) return;
    const bool vorher = fTeilnetzbereichCombo->blockSignals(true);
    // Keeps the part before the first space: "12 (Nord)" is stored as "12", and a text without a
    // space is stored whole.
    fstoerung->setze_string(e_gs_s_teilnetz_nr, CQString(fTeilnetzbereichCombo->currentText().section(QLatin1Char(' '), 0, 0)));
    pruefe_gas_stoerung(fstoerung);
    fTeilnetzbereichCombo->blockSignals(vorher);
}

// The boxes of these five slots are hidden for records from ist_ab_g410a on. Their slots only
// store the text and start no rule check.
void GasStoerungsmeldung_widget::StoerungSlot() { schreibe_combo(fStoerungCombo, e_gs_s_stoerung); }
void GasStoerungsmeldung_widget::UrsacheSlot() { schreibe_combo(fUrsacheCombo, e_gs_s_ursache); }
void GasStoerungsmeldung_widget::MassnahmeSlot() { schreibe_combo(fMassnahmeCombo, e_gs_s_massnahme); }
void GasStoerungsmeldung_widget::ErgebnisSlot() { schreibe_combo(fErgebnisCombo, e_gs_s_ergebnis); }
void GasStoerungsmeldung_widget::HAESlot() { schreibe_combo(fHAECombo, e_gs_s_HAE); }

// DVGW mark and, for a report with an object page, its conversion into a
// fault shown on this tab.
void GasStoerungsmeldung_widget::klassifiziere(const CQString& ereignis, const CQString& ort)
{
    // Category 0 means that event and location together are not DVGW relevant. ferfassungswidget
    // is used unchecked, so callers must make sure of it, as auswahl_geandert_slot does in both
    // branches.
    const int klasse = fstoerung->gib_ereigniskategorie(ereignis, ort);
    if (klasse == 0) {
        ferfassungswidget->setze_dvgw_relevant(false);
        return;
    }
    ferfassungswidget->setze_dvgw_relevant(true);
    if (fstoerung->hat_kein_netz()) {
        // If the conversion led to setze_stoerung on this page, that would end with all signals
        // open. Putting the remembered states back keeps the two lists blocked for the rest of
        // auswahl_geandert_slot.
        const bool e = fEreignisAuswahl->blockSignals(true);
        const bool o = fstoerungsortAuswahl->blockSignals(true);
        ferfassungswidget->erzeugeStoer_slot();
        ferfassungswidget->zeige_seite(2);
        fEreignisAuswahl->blockSignals(e);
        fstoerungsortAuswahl->blockSignals(o);
    }
}

void GasStoerungsmeldung_widget::pruefe_ort()
{
    // An empty text means that the location suits the stored event, and the form's pages are
    // refreshed. Otherwise the text is the message for the user, the DVGW mark is withdrawn and
    // the pages are not refreshed from here.
    const CQString text = pruefe_stoerort_fuer_ereignis(*fstoerung, fstoerung->gib_string(e_gs_s_ua));
    if (text.isEmpty()) {
        if (ferfassungswidget) ferfassungswidget->aktualisiere_seiten();
        return;
    }
    fstoerungsortAuswahl->setze_eingabemodus(false);
    if (ferfassungswidget) ferfassungswidget->setze_dvgw_relevant(false);
    CQMessageBox::information(gib_hauptwidget(), CQString(tr("Auswahl Störungsort")), text);
}

// Reacts to a new code in either pick list. An event adjusts location, DVGW mark, pages and leak
// answer; a location adjusts the mark, is checked against the event and may clear the component
// data. Without a form the event branch is skipped as a whole, while the location branch only
// leaves out the calls to the form.
void GasStoerungsmeldung_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung) return;
    blockSignals(true);
    blockiere_signale(true);
    const CQString code = aauswahl ? aauswahl->gib_text() : CQString();
    const auto eins_von = [&code](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (code == QLatin1String(c)) return true;
        return false;
    };
    try {
        if (aauswahl == fEreignisAuswahl && ferfassungswidget) {
            fstoerung->setze_string(e_gs_s_ua, code);
            // Event 99 or none brings location 99, and event 93 brings location 98. In both cases
            // the location list is emptied while the record holds the code. Events 91 and 92 leave
            // the location alone.
            if (code.isEmpty() || code == QLatin1String("99")) {
                ferfassungswidget->setze_dvgw_relevant(false);
                const bool vorher = fstoerungsortAuswahl->blockSignals(true);
                fstoerungsortAuswahl->leere_auswahl();
                fstoerungsortAuswahl->blockSignals(vorher);
                fstoerung->setze_string(e_gs_s_stoerort, CQString("99"));
                ferfassungswidget->aktualisiere_seiten();
            } else if (code == QLatin1String("93")) {
                ferfassungswidget->setze_dvgw_relevant(false);
                fstoerung->setze_string(e_gs_s_stoerort, CQString("98"));
                const bool vorher = fstoerungsortAuswahl->blockSignals(true);
                fstoerungsortAuswahl->leere_auswahl();
                fstoerungsortAuswahl->blockSignals(vorher);
                ferfassungswidget->aktualisiere_seiten();
            } else if (code == QLatin1String("91") || code == QLatin1String("92")) {
                ferfassungswidget->setze_dvgw_relevant(false);
                ferfassungswidget->aktualisiere_seiten();
            } else {
                const CQString ort = fstoerung->gib_string(e_gs_s_stoerort);
                // With no location, 98 or 99 the pair cannot be classified yet, and the mark stays
                // as it is. Choosing a location later classifies it in the other branch.
                if (!ort.isEmpty() && ort != QLatin1String("98") && ort != QLatin1String("99")) {
                    klassifiziere(code, ort);
                    // klassifiziere returns nothing, so the category is asked again; for category
                    // 0 the location is not checked.
                    if (fstoerung->gib_ereigniskategorie(code, ort) != 0) pruefe_ort();
                }
            }
            ferfassungswidget->AktualisiereAmpel_slot();
            ferfassungswidget->aktualisiere_meldungshinweis();
            const bool vorher = fUndichtigkeitCombo->blockSignals(true);
            const bool nein = eins_von({"91", "92", "93", "99"});
            // The event replaces any leak answer entered before. With customer version 1 or gas
            // smell, event 92 gives "Nein" and an event outside the four codes gives "Ja"; in all
            // other cases the answer is "Unbekannt".
            const QString wert = gib_ovmisc_kundenversion() == 1 || fstoerung->ist_gasgeruch()
                                     ? (nein ? QStringLiteral("Nein") : QStringLiteral("Ja"))
                                     : QStringLiteral("Unbekannt");
            fstoerung->setze_string(e_gs_s_undichtigkeit, CQString(wert));
            fUndichtigkeitCombo->setze_aktuellen_text(CQString(wert));
            fUndichtigkeitCombo->blockSignals(vorher);
        } else if (aauswahl == fstoerungsortAuswahl) {
            // Must be read before the new code is stored, since the group comparison below needs
            // both.
            const CQString alt = fstoerung->gib_string(e_gs_s_stoerort);
            fstoerung->setze_string(e_gs_s_stoerort, code);
            const CQString ereignis = fstoerung->gib_string(e_gs_s_ua);
            if (ferfassungswidget) {
                // An excluded event, location 98 or an emptied location is never relevant, so no
                // category is asked.
                if (fstoerung->ist_ausgeschlossene_unfallart(ereignis, true) || code == QLatin1String("98") ||
                    code.isEmpty())
                    ferfassungswidget->setze_dvgw_relevant(false);
                else
                    klassifiziere(ereignis, code);
            }
            pruefe_ort();
            // Sorts location codes into three groups, with 0 for the rest. The tests run in order
            // and the first match counts, so a two-digit code lands in group 2 only if the first
            // test has not taken it.
            const auto gruppe = [this](const CQString& ort) {
                if (fstoerung->ist_stoerort_12389(ort)) return 1;
                if (fstoerung->ist_stoerort_zweistellig(ort) && !fstoerung->ist_stoerort_98(ort) &&
                    !fstoerung->ist_stoerort_99(ort))
                    return 2;
                if (fstoerung->ist_stoerort_4_5(ort)) return 3;
                return 0;
            };
            // Component data is kept within a group and deleted on a change of group, say from 1
            // to 3. A first choice or an emptied location deletes nothing.
            if (!alt.isEmpty() && !code.isEmpty() && gruppe(alt) != gruppe(code)) fstoerung->loesche_komponentendaten();
            if (ferfassungswidget) ferfassungswidget->aktualisiere_meldungshinweis();
        }
    } catch (CFehlerBasis& fehler) {
        // Runs while the signals are still blocked, because it empties the pick list and that
        // could call this slot again. The logged line is the one of this call, not the place where
        // the error arose.
        melde_gas_auswahlfehler(aauswahl, code, "GasStoerungsmeldung_widget", __LINE__, fehler);
        blockiere_signale(false);
    }
    // Reached after a caught error as well, so the rules are checked on whatever the record holds
    // by then.
    pruefe_gas_stoerung(fstoerung);
    blockSignals(false);
    blockiere_signale(false);
}

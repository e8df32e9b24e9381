/*
 * Shows the cause of a gas fault and its interruption totals, and writes edits to the cause, its
 * remark and the force majeure fields straight into the record. The constructor builds and wires
 * the form, setze_stoerung fills it from the record, and aktualisiere_summen can be called again
 * whenever stages change. Filling and cause changes run with signals blocked and faktualisierung
 * set, so values put into the fields are not taken for user input. The page does not add or delete
 * stages itself: its buttons emit signals for the list mode or call the registered generator. It
 * also lends the record an input interface, which has to be withdrawn before the page goes.
 */
#include "gas/seiten/unterbrechung/cunterbr_widget.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/unterbrechung/cunterbritem_widget.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>

namespace {

// Totals from this value upwards count as unset: 99999999 shows a blank, 99999998 shows its
// digits.
constexpr double kUnset = 99999999.0;

// The form's texts are translated under the context "ui_unterbrwidget", while tr() elsewhere in
// the class uses the class name. A text moved from one to the other needs its translation moved
// too.
QString tr_form(const char* text) { return QCoreApplication::translate("ui_unterbrwidget", text); }

// An invalid time gives an empty text, so the total stays blank.
QString zeittext(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return QString();
    return QString::fromStdString(zeit.gib_datum_zeit_text(true, false, false));
}

// Unset totals show a single blank.
QString ganzzahl(double wert) { return wert >= kUnset ? QStringLiteral(" ") : QString::number(static_cast<long long>(wert)); }
// The format 'g' keeps six significant digits: 1234.5 stays 1234.5, while 1234567 becomes
// 1.23457e+06.
QString dezimal(double wert) { return wert >= kUnset ? QStringLiteral(" ") : QString::number(wert, 'g'); }

}  // namespace

CUnterbr_widget::CUnterbr_widget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("ui_unterbrwidget") : QString(name));
    // The form comes first, because the lines below use its labels and buttons.
    baue_formular();
    textdLabel->setText(textdLabel->text() + QLatin1Char(' ') + gib_zeitformat_einheit());
    connect(neuVersorgButton, &QPushButton::clicked, this, &CUnterbr_widget::neueVersorgung_Slot);
    connect(neuVersorgKGButton, &QPushButton::clicked, this, &CUnterbr_widget::neueVersorgungKG_Slot);
    connect(AlleVULoeschenButton, &QPushButton::clicked, this, &CUnterbr_widget::AlleVULoeschen_Slot);
    neuVersorgKGButton->hide();
}

CUnterbr_widget::~CUnterbr_widget() { loese_vom_datensatz(); }

// The record is tested for being loaded before it is dereferenced, and the interface is withdrawn
// only if the record still holds this page's one, so another page's registration survives.
// Clearing feingabe makes a second call harmless, which matters because the destructor calls this
// again after an explicit call.
void CUnterbr_widget::loese_vom_datensatz()
{
    // The record may be gone when the form closed before its pages.
    if (fstoerung && feingabe && CGasStoerung::ist_geladen(fstoerung) && fstoerung->gib_eingabe(e_gs_s_a) == feingabe)
        fstoerung->entferne_eingabe(e_gs_s_a, feingabe);
    feingabe = nullptr;
}

void CUnterbr_widget::baue_formular()
{
    setWindowTitle(tr_form("ui_unterbrwidget"));
    resize(717, 318);
    auto* aussen = new QGridLayout(this);
    aussen->setSpacing(3);
    aussen->setContentsMargins(3, 3, 3, 3);
    auto* spalte = new QVBoxLayout();
    aussen->addLayout(spalte, 0, 0);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    // Stores the new label in the member passed by reference and returns it, so creation and
    // placing fit into one statement.
    auto label = [this](QLabel*& l, const char* name, const char* text, bool fett) {
        l = new QLabel(tr_form(text), this);
        l->setObjectName(QLatin1String(name));
        if (fett) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };

    // Column 0 holds the captions, column 1 the check box and column 2 the inputs, so that the
    // three input fields line up.
    auto* block = new QGridLayout();
    block->setSpacing(3);
    spalte->addLayout(block);
    block->addWidget(label(fstoerklassLabel, "fstoerklassLabel", "Störungsanlass A", true), 0, 0);
    fanlassAuswahl = new CPopupAuswahl(this, CQString("fanlassAuswahl"));
    fanlassAuswahl->setObjectName(QStringLiteral("fanlassAuswahl"));
    fanlassAuswahl->setMinimumWidth(400);
    fanlassAuswahl->setFocusPolicy(Qt::StrongFocus);
    block->addWidget(fanlassAuswahl, 0, 2);
    block->addWidget(label(fAEtextLabel, "fAEtextLabel", "Anmerkung AE", true), 1, 0);
    lineEditAE = new QLineEdit(this);
    lineEditAE->setObjectName(QStringLiteral("lineEditAE"));
    block->addWidget(lineEditAE, 1, 2);
    block->addWidget(label(fHGEtextLabel, "fHGEtextLabel", "Höhere Gewalt HG", true), 2, 0);
    fHGEtextLabel->setMinimumWidth(150);
    fHGcheckBox = new QCheckBox(this);
    fHGcheckBox->setObjectName(QStringLiteral("fHGcheckBox"));
    fHGcheckBox->setMaximumWidth(30);
    block->addWidget(fHGcheckBox, 2, 1);
    lineEditHGE = new CLineEdit(this, CQString("lineEditHGE"));
    lineEditHGE->setObjectName(QStringLiteral("lineEditHGE"));
    block->addWidget(lineEditHGE, 2, 2);

    line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    spalte->addWidget(line);

    auto* summen = new QGridLayout();
    summen->setSpacing(3);
    spalte->addLayout(summen);
    // Holds the addresses of the label members, so that one loop can create both labels of a line
    // and store them in the class. The order of the table is the order on screen, and the
    // placeholders last until aktualisiere_summen runs.
    struct SZeile {
        QLabel** titel;
        const char* titelname;
        const char* titeltext;
        QLabel** wert;
        const char* wertname;
        const char* platzhalter;
    };
    const SZeile zeilen[] = {
        {&textLabel1, "textLabel1", "Beginn der Versorgungsunterbr.", &ftvatextLabel, "ftvatextLabel", "TVA"},
        {&textLabel, "textLabel", "Berechn. Ende der Versorgungsunterbr.", &ftvetextLabel, "ftvetextLabel", "TVE"},
        {&textLabel3, "textLabel3", "Unterbr. LV", &frn4textLabel, "frn4textLabel", "RO2"},
        {&textLabel4, "textLabel4", "Unterbr. LVMinuten", &fro4textLabel, "fro4textLabel", "RN2"},
        {&vertrSrLVLabel, "vertrSrLVLabel", "Unterbr. vereinb. Leistung von LV [kWh/h]", &frn3textLabel,
         "frn3textLabel", "RN3"},
        {&vertrSrLVMinLabel, "vertrSrLVMinLabel", "Unterbr. vereinb. LeistungMinuten von LV", &frn5textLabel,
         "frn5textLabel", "RN4"},
        {&vertrSrNBLabel, "vertrSrNBLabel", "Unterbr. vereinb. L. an nachgel. NB [kWh/h]", &frn6textLabel,
         "frn6textLabel", "RN5"},
        {&vertrSrNBMinLabel, "vertrSrNBMinLabel", "Unterbr. vereinb. LeistungMinuten an NB", &frn7textLabel,
         "frn7textLabel", "RN6"},
    };
    int zeile = 0;
    for (const SZeile& z : zeilen) {
        summen->addWidget(label(*z.titel, z.titelname, z.titeltext, true), zeile, 0);
        summen->addWidget(label(*z.wert, z.wertname, z.platzhalter, false), zeile, 1);
        ++zeile;
    }
    ftvatextLabel->setMinimumWidth(100);
    summen->addWidget(label(textdLabel, "textdLabel", "Dauer", true), 0, 2);
    textdLabel->setMinimumWidth(90);
    summen->addWidget(label(fvudauer_anz, "fvudauer_anz", "dauer", false), 0, 3);
    fvudauer_anz->setMinimumWidth(60);
    summen->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    auto* knoepfe = new QVBoxLayout();
    // The button column starts beside the first total and spans seven grid rows.
    summen->addLayout(knoepfe, 0, 5, 7, 1);
    // Buttons appear in the order of the calls; a null hint leaves the button without a tooltip.
    auto knopf = [&](QPushButton*& k, const char* name, const char* text, const char* hinweis) {
        k = new QPushButton(tr_form(text), this);
        k->setObjectName(QLatin1String(name));
        if (hinweis) k->setToolTip(tr_form(hinweis));
        knoepfe->addWidget(k);
    };
    knopf(neuVersorgButton, "neuVersorgButton", "Neue Versorgungsstufe", nullptr);
    knopf(neuVersorgKGButton, "neuVersorgKGButton", "zus. Eingabe andere KG",
          "Eingabe Kundentrafo mit autom. Übernahme der Zeiten");
    knopf(autoVersorgButton, "autoVersorgButton", "Versorgungsstufe GIS",
          "Auswahl der Versorgungsunterbrechungen über die Anschlüsse");
    // The stretch keeps the delete button at the bottom, apart from the buttons that add stages.
    knoepfe->addStretch(1);
    knopf(AlleVULoeschenButton, "AlleVULoeschenButton", "Alle VU-Stufen löschen", nullptr);
}

// Blocks the page's own signals as well as those of the four inputs, and sets the flag that
// HG_slot and the two text slots test. Calls are not counted: one call with false lifts the block,
// however many calls with true came before.
void CUnterbr_widget::blockiere_signale(bool an)
{
    faktualisierung = an;
    blockSignals(an);
    for (QObject* o : std::initializer_list<QObject*>{fanlassAuswahl, lineEditAE, fHGcheckBox, lineEditHGE})
        o->blockSignals(an);
}

// The meaning of the remark depends on the cause, so the caption follows it. Causes 30 and G6 are
// matched by code, the 9x group except 99 by the record, and the rest get the general caption.
void CUnterbr_widget::setze_ae_beschriftung()
{
    if (!fstoerung) return;
    const CQString a = fstoerung->gib_anlass();
    if (a == QLatin1String("30"))
        fAEtextLabel->setText(tr("Erläuterung zu Anlass Sonstiges"));
    else if (a == QLatin1String("G6"))
        fAEtextLabel->setText(tr("Hinweis, ob Gruppenbildung zwecks Sammelmeldung"));
    else if (fstoerung->ist_anlass_9x_ohne_99())
        fAEtextLabel->setText(tr("Kurzname des vorgelagerten NB"));
    else
        fAEtextLabel->setText(tr("Anmerkung AE"));
}

void CUnterbr_widget::setze_stoerung(CGasStoerung* astoerung)
{
    if (!astoerung) throw std::bad_alloc();
    // The interface is withdrawn from the old record before fstoerung changes, since afterwards
    // the old record could no longer be reached from here.
    if (fstoerung && fstoerung != astoerung) loese_vom_datensatz();
    fstoerung = astoerung;
    // From here on the fields are filled from the record; without the block each value set would
    // run a slot that writes it back and starts a check.
    blockiere_signale(true);
    const unsigned kunde = gib_ovmisc_kundenversion();
    if (fstoerung->ist_ab_g410a() && !ist_oesterreich_variante()) {
        // Connected once per page, because a second call would otherwise make the slots run twice
        // for one edit.
        if (!fverbunden) {
            connect(fanlassAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CUnterbr_widget::auswahl_geandert_slot);
            connect(fHGcheckBox, &QCheckBox::toggled, this, &CUnterbr_widget::HG_slot);
            connect(lineEditAE, &QLineEdit::textChanged, this, &CUnterbr_widget::AEtext_slot);
            connect(lineEditHGE, &QLineEdit::textChanged, this, &CUnterbr_widget::HGEtext_slot);
            fverbunden = true;
        }
        fanlassAuswahl->leere_menue();
        CGasInfoBasis* katalog = fstoerung->gib_anlasskatalog();
        if (katalog) fanlassAuswahl->setze_infobasis(katalog);
        fanlassAuswahl->setze_beschreibung(CQString(tr("- Bitte Auswahl Störungsanlass -")));
        // The record is given the input interface of the cause field under e_gs_s_a;
        // loese_vom_datensatz takes back exactly this one.
        feingabe = fanlassAuswahl->gib_eingabeinterface();
        if (feingabe) fstoerung->setze_eingabe(e_gs_s_a, feingabe);
        CGasStoerung::setze_schreibschalter(true);
        const CQString a = fstoerung->gib_anlass();
        // A code that the catalogue does not contain is not put into the field.
        if (katalog && katalog->ist_text1_vorhanden(a)) fanlassAuswahl->setze_text(a);
        if (fstoerung->ist_anlass_30_g6_9x()) {
            lineEditAE->setText(fstoerung->gib_string(e_gs_s_ae));
            setze_ae_beschriftung();
        } else {
            lineEditAE->setEnabled(false);
        }
        if (fstoerung->ist_anlass_20_30_80_9x()) {
            if (fstoerung->ist_hoehere_gewalt()) {
                fHGcheckBox->setChecked(true);
                lineEditHGE->setze_text(fstoerung->gib_string(e_gs_s_hge));
            } else {
                fHGcheckBox->setChecked(false);
            }
        }
        if (kunde == 1) fHGcheckBox->hide();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{line, fstoerklassLabel, fanlassAuswahl, fAEtextLabel,
                                                          lineEditAE, fHGEtextLabel, fHGcheckBox, lineEditHGE})
            w->hide();
    }
    if (kunde == 24) {
        for (QWidget* w : std::initializer_list<QWidget*>{fAEtextLabel, lineEditAE, fHGEtextLabel, fHGcheckBox, lineEditHGE})
            w->hide();
        autoVersorgButton->show();
        // This method may run again for the same page, and the unique connection keeps one click
        // from starting the generator twice.
        connect(autoVersorgButton, &QPushButton::clicked, this, &CUnterbr_widget::autoVersorgung_Slot,
                Qt::UniqueConnection);
    }
    // These lines are hidden here and not shown again in this class. That fits the list mode,
    // which builds a new head page whenever it is given a fault without a single stage.
    if (fstoerung->ist_druckstufe_0() || fstoerung->ist_druckstufe_1() || ist_oesterreich_variante())
        for (QWidget* w : std::initializer_list<QWidget*>{vertrSrLVLabel, frn3textLabel, vertrSrLVMinLabel,
                                                          frn5textLabel, vertrSrNBLabel, frn6textLabel,
                                                          vertrSrNBMinLabel, frn7textLabel})
            w->hide();
    // Released before the totals are refreshed, because aktualisiere_summen restores the blocking
    // state it finds.
    blockiere_signale(false);
    aktualisiere_summen();
}

// Re-reads the totals from the record and needs a fault, otherwise it throws. The earlier blocking
// state is saved and put back, so a call from within a blocked section does not lift that block.
void CUnterbr_widget::aktualisiere_summen()
{
    if (!fstoerung) throw std::bad_alloc();
    const bool vorher = signalsBlocked();
    blockSignals(true);
    const CZeitVDN beginn = fstoerung->gib_vu_beginn(0, 0);
    const CZeitVDN ende = fstoerung->gib_vu_ende(0, 0, false);
    ftvatextLabel->setText(zeittext(beginn));
    ftvetextLabel->setText(zeittext(ende));
    // The duration is shown only for two valid times in the right order. From 10:00 to 12:30 gives
    // 9000 seconds; an end before the begin would be negative and turn into a huge number in the
    // unsigned cast, so the field stays empty instead.
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || ende < beginn)
        fvudauer_anz->setText(QString());
    else
        fvudauer_anz->setText(formatiere_dauer_hhmm(static_cast<unsigned>(CZeitVDN::gib_differenz_sekunden(ende, beginn)),
                                                    !ist_zeitformat_standard()));
    // The Austrian variant asks for group 0 and shows plain numbers. Otherwise group 1 is asked
    // for and marked, so 12 appears as "12  (KG 1)".
    const bool oe = ist_oesterreich_variante();
    const int gruppe = oe ? 0 : 1;
    const unsigned lv = fstoerung->gib_anzahl_lv(0, gruppe);
    const double lvmin = fstoerung->gib_lvmin(0, gruppe);
    const QString kg1 = QStringLiteral("  (") + tr("KG 1") + QLatin1Char(')');
    const QString kg2 = QStringLiteral("  (") + tr("KG 2") + QLatin1Char(')');
    frn4textLabel->setText(ganzzahl(lv) + (oe ? QString() : kg1));
    fro4textLabel->setText(dezimal(lvmin) + (oe ? QString() : kg1));
    // setze_stoerung hides these four lines in the Austrian variant, so they are not filled there.
    if (!oe) {
        frn3textLabel->setText(ganzzahl(fstoerung->gib_leistung_lv(0)) + kg2);
        frn5textLabel->setText(dezimal(fstoerung->gib_leistungmin_lv(0)) + kg2);
        frn6textLabel->setText(ganzzahl(fstoerung->gib_leistung_nb(0)) + kg2);
        frn7textLabel->setText(dezimal(fstoerung->gib_leistungmin_nb(0)) + kg2);
    }
    blockSignals(vorher);
}

void CUnterbr_widget::schreibe_hg(bool an)
{
    // A flag or a text, as the table description has it.
    fstoerung->setze_bool(e_gs_s_hg, an);
    fstoerung->setze_string(e_gs_s_hg, CQString(an ? "1" : "0"));
}

// Puts the chosen cause into the record and then brings the dependent fields into line with it.
// Since the signals are blocked, clearing a field on screen does not reach the record, so each
// cleared value is also written there directly. A change from 30 to a cause in neither group
// therefore empties e_gs_s_ae and e_gs_s_hge and resets the force majeure flag.
void CUnterbr_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung) return;
    blockSignals(true);
    blockiere_signale(true);
    if (aauswahl == fanlassAuswahl) {
        // Read before the try block, so that the warning can still quote the rejected code.
        const CQString code = fanlassAuswahl->gib_schluessel();
        try {
            fstoerung->setze_anlass(code, true);
            if (fstoerung->ist_anlass_30_g6_9x()) {
                lineEditAE->setEnabled(true);
            } else {
                lineEditAE->setEnabled(false);
                lineEditAE->clear();
                fstoerung->setze_string(e_gs_s_ae, CQString());
            }
            setze_ae_beschriftung();
            if (fstoerung->ist_anlass_20_30_80_9x()) {
                fHGcheckBox->setEnabled(true);
                lineEditHGE->setze_aktiv(true);
            } else {
                fHGcheckBox->setChecked(false);
                fHGcheckBox->setEnabled(false);
                lineEditHGE->setze_aktiv(false);
                lineEditHGE->clear();
                fstoerung->setze_string(e_gs_s_hge, CQString());
                schreibe_hg(false);
            }
            // For a planned fault e_gs_s_re becomes 1, for cause 99 without planning it becomes 0;
            // in both cases e_gs_s_b is emptied and e_gs_s_us set to 0.
            if (fstoerung->ist_geplant() || fstoerung->ist_anlass_99()) {
                fstoerung->setze_string(e_gs_s_b, CQString());
                fstoerung->setze_string(e_gs_s_re, CQString(fstoerung->ist_geplant() ? "1" : "0"));
                fstoerung->setze_string(e_gs_s_us, CQString("0"));
            }
        } catch (CFehlerBasis& fehler) {
            // The user is told first, then the field is emptied and the error logged. The check of
            // the fault below runs after a failure as well.
            CQMessageBox::warning(fanlassAuswahl, CQString(tr("Fehler in Auswahl")),
                                  CQString(tr("%1 ist keine gültige Kennziffer!").arg(QString(code))));
            fanlassAuswahl->setze_text(CQString());
            CQCat::gib_instanz()->error(CQString(QStringLiteral("Exception in CUnterbr_widget. line:%1").arg(355)));
            fehler.melde(true);
        }
    }
    pruefe_gas_stoerung(fstoerung);
    blockiere_signale(false);
    blockSignals(false);
}

void CUnterbr_widget::HG_slot(bool astate)
{
    if (!fstoerung || faktualisierung) return;
    {
        // If the slot is called directly with a state other than the box shows, setting the box
        // would trigger it a second time; the blocker prevents that.
        const QSignalBlocker sperre(fHGcheckBox);
        fHGcheckBox->setChecked(astate);
    }
    lineEditHGE->setze_aktiv(astate);
    schreibe_hg(astate);
    pruefe_gas_stoerung(fstoerung);
}

// Runs on each change of the text, so the record follows while the user types and the fault is
// checked again every time. Values set during filling are ignored through faktualisierung.
void CUnterbr_widget::AEtext_slot()
{
    if (!fstoerung || faktualisierung) return;
    fstoerung->setze_string(e_gs_s_ae, CQString(lineEditAE->text()));
    pruefe_gas_stoerung(fstoerung);
}

void CUnterbr_widget::HGEtext_slot()
{
    if (!fstoerung || faktualisierung) return;
    fstoerung->setze_string(e_gs_s_hge, lineEditHGE->gib_text());
    pruefe_gas_stoerung(fstoerung);
}

void CUnterbr_widget::neueVersorgung_Slot() { emit neueVersorgung_signal(); }

void CUnterbr_widget::neueVersorgungKG_Slot() { emit neueVersorgungKG_signal(); }

void CUnterbr_widget::AlleVULoeschen_Slot()
{
    // No is the default button, so confirming the question by reflex deletes nothing. After a Yes
    // the list mode removes the stages and refreshes the view.
    if (CQMessageBox::question(this, gib_programmname(), CQString(tr("Alle Versorgungsstufen löschen?")),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        emit LoescheAlleVU_signal();
}

void CUnterbr_widget::autoVersorgung_Slot()
{
    if (gib_ovmisc_kundenversion() != 24 || !fstoerung) return;
    // The generator is registered from outside and may be absent; the user then gets a message
    // instead of a call to an empty function.
    const FGasVUGenerator& generator = gib_gas_vu_generator();
    if (!generator) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr("Die Auswahl der Versorgungsstufen über die Anschlüsse ist nicht verfügbar.")));
        return;
    }
    // A result of 0 or less leaves the view as it is. Otherwise the signal makes the list mode add
    // rows for the new stages or refresh the table.
    if (generator(this, fstoerung) > 0) {
        aktualisiere_summen();
        emit refreshVersorgung_signal();
    }
}

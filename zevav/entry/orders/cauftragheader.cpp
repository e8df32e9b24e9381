/*
 * Edits the data that all job orders of a fault share: cause, reason, cost accounting, responsible
 * person, firm and AV number. setze_stoerung() loads the fault into the fields with signals
 * blocked; after that the edit slots check darf_schreiben() and write into the fault directly.
 * Changes that affect readiness end in pruefe_eingaben(), which decides whether a new job order
 * may be added, and neuer_auftrag_signal passes the request on. The fault is not owned and holds a
 * pointer to the cause field's input interface, so it has to outlive this widget.
 */
#include "zevav/entry/orders/cauftragheader.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/entry/orders/auftrag_mitarbeiter.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/verantwortliche.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


namespace {

QString tr_h(const char* text) { return QCoreApplication::translate("CAuftragheader", text, nullptr); }

QLabel* beschriftung(QWidget* eltern, const char* name, bool fett)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLabel* feld(QWidget* eltern, const char* name)
{
    QLabel* l = beschriftung(eltern, name, false);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Sunken);
    // The minimum width keeps a field visible as a box while its text is empty.
    l->setMinimumWidth(80);
    return l;
}

// 1 low, 2 medium, 3 high voltage.
int spannungsklasse(const CStoerung& s)
{
    if (s.ist_niederspannung()) return 1;
    if (s.ist_mittelspannung()) return 2;
    // Whatever is neither low nor medium voltage counts as 3, so this is also the fallback for a
    // fault with no recognised level.
    return 3;
}

}  // namespace

CAuftragheader::CAuftragheader(QWidget* eltern, const CQString& name) : CWidget(eltern, name, Qt::WindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    baue_form();
    blockiere_signale(true);
    connect(fanlassAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CAuftragheader::auswahl_geandert_slot);
    connect(comboBoxGrund, QOverload<int>::of(&QComboBox::activated), this, &CAuftragheader::grund_changed_slot);
    connect(fneuerAuftragButton, &QPushButton::clicked, this, &CAuftragheader::neuerAuftrag);
    connect(pBVerantwortlicher, &QPushButton::clicked, this, &CAuftragheader::verantwortlicher_slot);
    connect(pBKontierung, &QPushButton::clicked, this, &CAuftragheader::kontierung_slot);
    connect(fAVnrEdit, &QLineEdit::textChanged, this, &CAuftragheader::AVnr_changed_slot);
    connect(comboBoxfirma, QOverload<int>::of(&QComboBox::activated), this, &CAuftragheader::firma_changed_slot);
    blockiere_signale(false);
}

// The pointer is cleared only while it still names this field. Another field may have entered
// itself in the fault since then, and that entry has to stay.
CAuftragheader::~CAuftragheader()
{
    // The fault outlives the page: it must not keep the field's interface.
    if (fstoerung && fstoerung->feingabe_anlass == fanlassAuswahl->gib_eingabeinterface()) fstoerung->feingabe_anlass = nullptr;
}

// Lays the fields out in six columns and seven rows, the last row being the separator line. All
// children must exist before languageChange() runs at the end, because it sets texts on them.
void CAuftragheader::baue_form()
{
    setWindowTitle(QStringLiteral("ui_Auftragheader"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    fstoerklassLabel = beschriftung(this, "fstoerklassLabel", true);
    gridLayout->addWidget(fstoerklassLabel, 0, 0);
    fanlassAuswahl = new CPopupAuswahl(this, CQString("fanlassAuswahl"));
    fanlassAuswahl->setObjectName(QStringLiteral("fanlassAuswahl"));
    fanlassAuswahl->setMaximumHeight(30);
    fanlassAuswahl->setFocusPolicy(Qt::StrongFocus);
    gridLayout->addWidget(fanlassAuswahl, 0, 1, 1, 2);

    fgrundLabel = beschriftung(this, "fgrundLabel", true);
    gridLayout->addWidget(fgrundLabel, 1, 0);
    comboBoxGrund = new CComboBox(false, this, CQString("comboBoxGrund"));
    comboBoxGrund->setObjectName(QStringLiteral("comboBoxGrund"));
    gridLayout->addWidget(comboBoxGrund, 1, 1, 1, 2);

    pBKontierung = new QPushButton(this);
    pBKontierung->setObjectName(QStringLiteral("pBKontierung"));
    gridLayout->addWidget(pBKontierung, 2, 0);
    LKostenstelle = feld(this, "LKostenstelle");
    gridLayout->addWidget(LKostenstelle, 2, 1);
    LAbrechnungsnr = feld(this, "LAbrechnungsnr");
    gridLayout->addWidget(LAbrechnungsnr, 2, 2);
    LBeschreibung = feld(this, "LBeschreibung");
    gridLayout->addWidget(LBeschreibung, 2, 3, 1, 3);

    pBVerantwortlicher = new QPushButton(this);
    pBVerantwortlicher->setObjectName(QStringLiteral("pBVerantwortlicher"));
    gridLayout->addWidget(pBVerantwortlicher, 3, 0);
    LPVnummer = feld(this, "LPVnummer");
    gridLayout->addWidget(LPVnummer, 3, 1);
    LPVlangname = feld(this, "LPVlangname");
    gridLayout->addWidget(LPVlangname, 3, 2, 1, 2);
    LTel = beschriftung(this, "LTel", true);
    gridLayout->addWidget(LTel, 3, 4);
    Ltelefon = feld(this, "Ltelefon");
    gridLayout->addWidget(Ltelefon, 3, 5);

    textLabel1 = beschriftung(this, "textLabel1", true);
    gridLayout->addWidget(textLabel1, 4, 0);
    comboBoxfirma = new CComboBox(false, this, CQString("comboBoxfirma"));
    comboBoxfirma->setObjectName(QStringLiteral("comboBoxfirma"));
    gridLayout->addWidget(comboBoxfirma, 4, 1, 1, 2);
    fAVnrLabel = beschriftung(this, "fAVnrLabel", true);
    gridLayout->addWidget(fAVnrLabel, 4, 3);
    fAVnrEdit = new QLineEdit(this);
    fAVnrEdit->setObjectName(QStringLiteral("fAVnrEdit"));
    gridLayout->addWidget(fAVnrEdit, 4, 4, 1, 2);

    fneuerAuftragButton = new QPushButton(this);
    fneuerAuftragButton->setObjectName(QStringLiteral("fneuerAuftragButton"));
    gridLayout->addWidget(fneuerAuftragButton, 5, 0, 1, 2);
    line5 = new QFrame(this);
    line5->setObjectName(QStringLiteral("line5"));
    line5->setFrameShape(QFrame::HLine);
    line5->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line5, 6, 0, 1, 6);
    // Column 3 takes the spare width, so the description and the long name grow while the short
    // fields keep their size.
    gridLayout->setColumnStretch(3, 1);

    // The keyboard order departs from the grid: the AV number comes before the firm, although it
    // stands to its right.
    setTabOrder(fanlassAuswahl, comboBoxGrund);
    setTabOrder(comboBoxGrund, fAVnrEdit);
    setTabOrder(fAVnrEdit, comboBoxfirma);
    languageChange();
}

void CAuftragheader::languageChange()
{
    fstoerklassLabel->setText(tr_h("Anlass A"));
    fgrundLabel->setText(tr_h("Grund"));
    pBKontierung->setText(tr_h("Kontierung"));
    LKostenstelle->setText(QStringLiteral("LKostenstelle"));
    LAbrechnungsnr->setText(QStringLiteral("LAbrechnungsnr"));
    LBeschreibung->setText(QStringLiteral("LBeschreibung"));
    pBVerantwortlicher->setText(tr_h("Prozess Verantwortlicher"));
    LPVnummer->setText(QStringLiteral("LPVnummer"));
    LPVlangname->setText(QStringLiteral("LPVlangname"));
    LTel->setText(tr_h("Tel."));
    Ltelefon->setText(tr_h("Telefon"));
    textLabel1->setText(tr_h("Elektrofirma"));
    fAVnrLabel->setText(tr_h("AV-Nummer"));
    fAVnrLabel->setToolTip(tr_h("Abteilung/Techniker für Mail 'Störungsbeginn' und 'Störungsende'"));
    fneuerAuftragButton->setText(tr_h("Neuen Auftrag hinzufügen"));
    fneuerAuftragButton->setToolTip(tr_h("Fügt einen neuen Auftrag ein"));
}

// Blocks this widget's own signals along with those of its fields, so neuer_auftrag_signal is held
// back too. Calls do not nest: the last one wins. A method that may run inside a blocked stretch
// therefore saves fsignale_blockiert and puts it back, as tab_gewaehlt() does.
void CAuftragheader::blockiere_signale(bool ablockieren)
{
    fsignale_blockiert = ablockieren;
    blockSignals(ablockieren);
    for (QObject* o : std::initializer_list<QObject*>{fanlassAuswahl, comboBoxGrund, pBKontierung, pBVerantwortlicher,
                                                      fAVnrEdit, comboBoxfirma})
        o->blockSignals(ablockieren);
}

bool CAuftragheader::darf_schreiben() const
{
    return fstoerung && !fschreibschutz && !fstoerung->ist_schreibgeschuetzt();
}

// The answer steers three things: which reasons are offered, whether the responsible person can be
// chosen, and whether the accounting must be complete before an order is added. Without a fault it
// is false.
bool CAuftragheader::ist_kategorie_anlass() const
{
    return fstoerung && (fstoerung->pruefe_anlass_kategorie() || fstoerung->ist_anlass_90());
}

void CAuftragheader::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(CQString(QStringLiteral("CAuftragheader:: astoerung == NULL \t\tline:%1").arg(__LINE__)));
        return;
    }
    fstoerung = astoerung;
    setze_wartecursor(true);
    // Signals stay blocked while the fields are filled, so that showing a value does not run its
    // slot and write it back. A CFehlerBasis error is caught below, so signals and cursor are
    // still restored after it.
    blockiere_signale(true);
    try {
        const char* katalog = fstoerung->ist_erfassungsmodus_normal() ? "Stoerungsanlass_A" : "Stoerungsanlass_B";
        fanlassAuswahl->setze_infobasis(finde_infobasis(CQString(katalog)));
        // The fault now refers to this page's cause field. tab_gewaehlt() enters it again whenever
        // the page comes to the front, and the destructor withdraws it.
        fstoerung->feingabe_anlass = fanlassAuswahl->gib_eingabeinterface();
        fanlassAuswahl->setze_eingabemodus(false);
        fuelle_grund();

        const SAuftragDienste& dienste = gib_auftragdienste();
        // Without the service the list is one empty entry. A stored firm that the list lacks is
        // appended so that the box can show it: entries "" and "A" with a stored "B" give "", "A",
        // "B".
        QStringList firmen = dienste.gib_efirmen ? dienste.gib_efirmen() : QStringList{QString()};
        const QString firma = fstoerung->gib_droenmel_betriebsstelle();
        if (!firmen.contains(firma)) firmen << firma;
        comboBoxfirma->clear();
        comboBoxfirma->addItems(firmen);
        comboBoxfirma->setze_aktuellen_text(CQString(firma));

        // The description is looked up only when the fault has none and may be written, so merely
        // viewing a read-only fault leaves it unchanged.
        if (fstoerung->gib_kokrs_bez().isEmpty() && dienste.gib_abrechnungsbeschreibung && darf_schreiben())
            fstoerung->setze_kokrs_bez(dienste.gib_abrechnungsbeschreibung(
                fstoerung->gib_kokrs_nr(), fstoerung->gib_moart(), fstoerung->gib_motext()));
        zeige_kontierung();
        fAVnrEdit->setText(fstoerung->gib_mostatus());
        aktualisiere_verantwortlicher();
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CAuftragheader", __LINE__);
    }
    blockiere_signale(false);
    fanlassAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_anlass_text())));
    pruefe_eingaben();
    setze_wartecursor(false);
}

// Needs an attached fault; both callers have made sure of one.
void CAuftragheader::zeige_kontierung()
{
    LAbrechnungsnr->setText(fstoerung->gib_motext());
    LKostenstelle->setText(fstoerung->gib_moart());
    LBeschreibung->setText(fstoerung->gib_kokrs_bez());
}

void CAuftragheader::fuelle_grund()
{
    if (!fstoerung) return;
    QString aktuell = fstoerung->gib_netzbereich();
    // The value art selects the list of reasons: 2 for a category cause or ist_anlass_90(), 0
    // without a cause, 1 for the rest. The category test comes first and wins over the others.
    int art = 1;
    if (ist_kategorie_anlass())
        art = 2;
    else if (fstoerung->gib_anlass1()->ist_ohne_anlass())
        art = 0;
    const QStringList gruende =
        CHUVANTO_fe::lese_auftragsgruende(static_cast<unsigned>(fstoerung->schluessel().spgruppe), art);
    // With art 1 the reason is no free choice: the first entry replaces the stored one. An empty
    // list gives an empty reason, and pruefe_eingaben() then allows no new order.
    if (art == 1) {
        aktuell = gruende.value(0);
        // A read-only fault only shows the fixed reason.
        if (darf_schreiben() && fstoerung->gib_netzbereich() != aktuell) fstoerung->setze_netzbereich(CQString(aktuell));
    }
    // The blocker puts back the earlier state when it goes out of scope, so this method works both
    // inside and outside a stretch blocked by blockiere_signale().
    const QSignalBlocker sperre(comboBoxGrund);
    comboBoxGrund->clear();
    comboBoxGrund->addItems(gruende);
    // A stored reason that the list lacks is added so it stays visible. This also holds for an
    // empty one, which shows as a blank entry instead of a reason nobody chose.
    if (!gruende.contains(aktuell)) comboBoxGrund->addItem(aktuell);
    comboBoxGrund->setze_aktuellen_text(CQString(aktuell));
}

// Returns true while no new job order can be added and false once the inputs suffice. The three
// widgets are disabled first and enabled only on the last path, so every early return leaves them
// locked.
bool CAuftragheader::pruefe_eingaben()
{
    for (QWidget* w : std::initializer_list<QWidget*>{fAVnrEdit, comboBoxfirma, fneuerAuftragButton})
        w->setEnabled(false);
    if (!fstoerung) return true;
    // This has to run before the tests, because it may write the fixed reason into the fault and
    // gib_netzbereich() is tested next.
    fuelle_grund();
    if (!darf_schreiben() || fstoerung->gib_anlass1()->ist_ohne_anlass() || fstoerung->gib_netzbereich().isEmpty())
        return true;
    if (ist_kategorie_anlass()) {
        pBVerantwortlicher->setEnabled(true);
        // A category cause needs both accounting values. With gib_moart() filled and gib_motext()
        // empty the result is still true, but the responsible person can already be chosen.
        if (fstoerung->gib_moart().isEmpty() || fstoerung->gib_motext().isEmpty()) return true;
    } else {
        pBVerantwortlicher->setEnabled(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{fAVnrEdit, comboBoxfirma, fneuerAuftragButton})
        w->setEnabled(true);
    return false;
}

bool CAuftragheader::setze_schreibschutz(bool aschreibschutz)
{
    // The flag is set first because darf_schreiben() reads it in pruefe_eingaben(). That final
    // call also overrides the states given to fAVnrEdit and comboBoxfirma here: unlocking a fault
    // without a cause leaves both disabled.
    fschreibschutz = aschreibschutz;
    const bool e = !aschreibschutz;
    fanlassAuswahl->setze_aktiv(e);
    for (QWidget* w : std::initializer_list<QWidget*>{comboBoxGrund, pBKontierung, fAVnrEdit, comboBoxfirma})
        w->setEnabled(e);
    pBVerantwortlicher->setEnabled(e && ist_kategorie_anlass());
    return pruefe_eingaben();
}

// Coming to the front returns false. Leaving returns whether the page was in front until now, so a
// second leave in a row gives false.
bool CAuftragheader::tab_gewaehlt(bool aaktuell)
{
    if (aaktuell) {
        ftab_aktiv = true;
        if (fstoerung) {
            // The cause may have changed while another page was in front, so its text is read from
            // the fault again. Signals are blocked meanwhile to keep the display from writing
            // back.
            const bool alt = fsignale_blockiert;
            blockiere_signale(true);
            fstoerung->feingabe_anlass = fanlassAuswahl->gib_eingabeinterface();
            fanlassAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_anlass_text())));
            blockiere_signale(alt);
        }
        return false;
    }
    const bool war = ftab_aktiv;
    ftab_aktiv = false;
    return war;
}

// Fills the responsible person on a writable fault, then shows it. With no cause text or a
// category cause, the default is taken only if the name is empty, so an earlier choice survives.
// For other causes the fault's gib_verantwortlicher_bez() and its companions replace all three
// values, provided that name is not empty.
void CAuftragheader::aktualisiere_verantwortlicher()
{
    if (!fstoerung) return;
    if (darf_schreiben()) {
        if (fstoerung->gib_anlass_text().empty() || ist_kategorie_anlass()) {
            if (fstoerung->gib_vadromitarbeiter().isEmpty() && gib_vorgabe_verantwortlicher()) {
                // Indexes 4, 5 and 6 supply number, long name and phone of the voltage class. A
                // medium-voltage fault therefore asks for (2, 4), (2, 5) and (2, 6).
                const int klasse = spannungsklasse(*fstoerung);
                fstoerung->setze_vadrouebergriff(gib_verantwortlichen_vorgabe(klasse, 4));
                fstoerung->setze_vadromitarbeiter(gib_verantwortlichen_vorgabe(klasse, 5));
                fstoerung->setze_vadrofomess(gib_verantwortlichen_vorgabe(klasse, 6));
            }
        } else if (!fstoerung->gib_verantwortlicher_bez().isEmpty()) {
            fstoerung->setze_vadromitarbeiter(fstoerung->gib_verantwortlicher_bez());
            fstoerung->setze_vadrouebergriff(fstoerung->gib_murvask_meldestelle());
            fstoerung->setze_vadrofomess(fstoerung->gib_verantwortlicher_tel());
        }
    }
    LPVlangname->setText(fstoerung->gib_vadromitarbeiter());
    LPVnummer->setText(fstoerung->gib_vadrouebergriff());
    Ltelefon->setText(fstoerung->gib_vadrofomess());
}

void CAuftragheader::neuerAuftrag()
{
    if (!darf_schreiben()) return;
    emit neuer_auftrag_signal();
}

void CAuftragheader::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    const CQString code = aauswahl ? aauswahl->gib_text() : CQString();
    if (aauswahl != fanlassAuswahl) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("CAuftragheader.auswahl_geandert_slot line: %1").arg(__LINE__)));
    } else if (darf_schreiben()) {
        try {
            // The cause is set before the orders check their release and the reasons are refilled,
            // since the list of reasons follows from the cause. If an error is thrown,
            // fang_auswahl() receives a callback that empties the field.
            fstoerung->setze_anlass(code.toUtf8().toStdString(), false);
            for (CAuftrag* a : fstoerung->gib_auftraege())
                if (a) a->pruefe_freigabe();
            fuelle_grund();
        } catch (CFehlerBasis& fehler) {
            fang_auswahl(fehler, aauswahl, code, [aauswahl] { aauswahl->setze_text(CQString()); }, "CAuftragheader",
                         __LINE__, FANG_ERROR);
        }
    }
    // Runs after a caught error as well, so the buttons match the cause the fault holds now.
    pruefe_eingaben();
}

void CAuftragheader::grund_changed_slot()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_netzbereich(CQString(comboBoxGrund->currentText()));
    pruefe_eingaben();
}

void CAuftragheader::verantwortlicher_slot()
{
    if (!darf_schreiben()) return;
    SGewaehlterMitarbeiter m;
    // The chooser is modal and runs its own event loop, so the right to write is checked again
    // after it returns.
    if (!waehle_mitarbeiter(this, m) || !darf_schreiben()) return;
    fstoerung->setze_vadromitarbeiter(m.langname);
    fstoerung->setze_vadrofomess(m.telefon);
    fstoerung->setze_vadrouebergriff(m.nummer);
    aktualisiere_verantwortlicher();
    // When defaults are in use, the choice is also stored for the voltage class: 1 goes to the _ns
    // function, 2 to _ms and 3 to _hs.
    if (gib_vorgabe_verantwortlicher()) {
        switch (spannungsklasse(*fstoerung)) {
        case 1: speichere_auftragsverantwortlichen_ns(m.nummer, m.langname, m.telefon); break;
        case 2: speichere_auftragsverantwortlichen_ms(m.nummer, m.langname, m.telefon); break;
        default: speichere_auftragsverantwortlichen_hs(m.nummer, m.langname, m.telefon); break;
        }
    }
}

void CAuftragheader::kontierung_slot()
{
    if (!darf_schreiben()) return;
    const SAuftragDienste& dienste = gib_auftragdienste();
    if (!dienste.waehle_kontierung) return;
    // A result of 0 leaves description and display as they are. After a choice the description is
    // fetched again from the values the dialog wrote, even if one was there; setze_stoerung()
    // fills only an empty one.
    if (!dienste.waehle_kontierung(this, *fstoerung, gib_kontierung_mit_filter())) return;
    if (dienste.gib_abrechnungsbeschreibung)
        fstoerung->setze_kokrs_bez(dienste.gib_abrechnungsbeschreibung(fstoerung->gib_kokrs_nr(),
                                                                       fstoerung->gib_moart(), fstoerung->gib_motext()));
    zeige_kontierung();
    pruefe_eingaben();
}

// textChanged comes with every edit, so the fault follows the typing without a separate
// confirmation. The signal state found on entry is put back at the end.
void CAuftragheader::AVnr_changed_slot()
{
    if (!darf_schreiben()) return;
    const bool alt = fsignale_blockiert;
    blockiere_signale(true);
    fstoerung->setze_mostatus(CQString(fAVnrEdit->text()));
    fAVnrEdit->setFocus();
    blockiere_signale(alt);
}

// activated is sent only for a choice by the user, not when the box is filled. pruefe_eingaben()
// is not needed here because the firm is none of its conditions.
void CAuftragheader::firma_changed_slot()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_droenmel_betriebsstelle(CQString(comboBoxfirma->currentText()));
}

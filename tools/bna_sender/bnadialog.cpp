/*
 * Lets the user pick a finished report by year, operator and network area and choose between
 * sending, querying its state and resetting it. The choices come from the names of the status
 * files in the output folder: each level scans the folder, fills its combo box, selects an entry
 * and triggers the next level, until the last one has the window read the status file. The flag
 * fneufuellen keeps the slots quiet while a box is being filled. Each of the three action buttons
 * leaves its request in faktion and ftransaktion and then accepts the dialog; a failed check
 * leaves it open.
 */
#include "tools/bna_sender/bnadialog.h"

#include "tools/bna_sender/httclientwindow.h"

#include "foundation/gui/formularhilfen.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ccombobox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QtDebug>

#include <memory>

namespace {

// Looks texts up under the fixed context "ui_sendenBNA", not under the class name; translations
// have to be stored under that context to be found.
QString tr_d(const char* text) { return QCoreApplication::translate("ui_sendenBNA", text); }

const char* const ORDNER_SCHLUESSEL = "/Privat/BNA_Ausgabeordner";

// Hands the ownership of the opened settings to the caller. The pointer can be null, and both
// users test it before access.
std::unique_ptr<QSettings> benutzereinstellungen()
{
    return std::unique_ptr<QSettings>(oeffne_registry(false, QStringLiteral("Zel GmbH"), QStringLiteral("Orvesta")));
}

// The folder field is a disabled one, so the colour has to hold for the Disabled group as well to
// be seen.
void farbe(QLineEdit* feld, const QColor& c)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::Disabled, QPalette::Text, c);
    feld->setPalette(p);
}

}  // namespace

// The form has to be built first, as the connections use its widgets. The initial values come last
// and can already run the whole search down to lese_status, so fenster must be able to answer that
// call while this dialog is still being constructed.
BnaDialog::BnaDialog(HttclientWindow* fenster, bool gas) : QDialog(fenster), ffenster(fenster), fgas(gas)
{
    baue_formular();
    setSizeGripEnabled(true);
    buttonQuit->setFocus();
    // Two steps on one button: pressing asks the application to quit, letting go rejects the
    // dialog.
    connect(buttonQuit, &QPushButton::pressed, qApp, &QApplication::quit);
    connect(buttonQuit, &QPushButton::released, this, &QDialog::reject);
    connect(dirBNApushButton, &QPushButton::released, this, &BnaDialog::BNAAusgabeordner_slot);
    connect(buttonSend, &QPushButton::released, this, &BnaDialog::Send_slot);
    connect(buttonStatus, &QPushButton::released, this, &BnaDialog::Status_slot);
    connect(buttonReset, &QPushButton::released, this, &BnaDialog::Reset_slot);
    // activated is emitted for a choice by the user, not for changes made in code; this is why
    // suche_statusdateien calls the combo slots itself after selecting an entry.
    connect(comboJahr, qOverload<int>(&QComboBox::activated), this, &BnaDialog::comboJahr_slot);
    connect(comboBetrieb, qOverload<int>(&QComboBox::activated), this, &BnaDialog::comboBetrieb_slot);
    connect(comboNetzNummer, qOverload<int>(&QComboBox::activated), this, &BnaDialog::comboNetzNummer_slot);
    connect(fBNAkontrol, &QLineEdit::textChanged, this, &BnaDialog::BNAkontrol_slot);
    setze_anfangswerte();
}

void BnaDialog::baue_formular()
{
    setObjectName(QStringLiteral("ui_sendenBNA"));
    setWindowTitle(tr_d("Datenübertragung an die BNetzA"));
    auto* g = new QGridLayout(this);
    g->setSpacing(6);
    g->setContentsMargins(11, 11, 11, 11);
    const auto label = [this](const char* name, const char* text, const char* tip = nullptr) {
        auto* l = new QLabel(tr_d(text), this);
        l->setObjectName(QString::fromLatin1(name));
        if (tip) l->setToolTip(tr_d(tip));
        return l;
    };
    // Creates pure display fields: they are disabled, and their text is set by the dialog only.
    // The control number field is therefore built separately below.
    const auto feld = [this](const char* name, const char* tip = nullptr) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEnabled(false);
        if (tip) e->setToolTip(tr_d(tip));
        return e;
    };
    const auto combo = [this](const char* name) {
        auto* c = new CComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(false);
        // Limits only what a user could insert; addItem may still add duplicates, so the search
        // checks with findText.
        c->setDuplicatesEnabled(false);
        return c;
    };
    const auto knopf = [this](const char* name, const char* text, const char* tip = nullptr) {
        auto* b = new QPushButton(tr_d(text), this);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, Qt makes push buttons in a dialog auto-default, and Enter in the control
        // number field could trigger one of them.
        b->setAutoDefault(false);
        if (tip) b->setToolTip(tr_d(tip));
        return b;
    };
    dirBNApushButton = knopf("dirBNApushButton", "BNA-Ausgabeordner", "Auswahl des BNA Ausgabeordners");
    g->addWidget(dirBNApushButton, 0, 0);
    edirBNAtext = feld("edirBNAtext");
    edirBNAtext->setMaxLength(1024);
    // The grid uses columns 0 to 14; starting at 3 and spanning 12, this field reaches the right
    // edge.
    g->addWidget(edirBNAtext, 0, 3, 1, 12);
    g->addWidget(label("textLabel1_3", "Berichtsjahr"), 1, 0);
    comboJahr = combo("comboJahr");
    g->addWidget(comboJahr, 1, 2);
    g->addWidget(label("textLabel2", "Betriebsnummer"), 1, 4);
    comboBetrieb = combo("comboBetrieb");
    g->addWidget(comboBetrieb, 1, 6);
    g->addWidget(label("textLabel3", "Netzbereich", "Netznummer bei der BNetzA"), 1, 8);
    comboNetzNummer = combo("comboNetzNummer");
    g->addWidget(comboNetzNummer, 1, 9);
    g->addWidget(label("textLabel1_4", "Kontrollnummer"), 1, 10);
    fBNAkontrol = new QLineEdit(this);
    fBNAkontrol->setObjectName(QStringLiteral("fBNAkontrol"));
    fBNAkontrol->setEchoMode(QLineEdit::Password);
    fBNAkontrol->setMinimumWidth(100);
    g->addWidget(fBNAkontrol, 1, 11, 1, 4);
    g->addWidget(label("textLabel5", "Datum"), 2, 0);
    tdatumEdit = feld("tdatumEdit", "Datum der Datenübertragung an BNetzA");
    g->addWidget(tdatumEdit, 2, 1, 1, 3);
    g->addWidget(label("textLabel6", "Transaktionsnummer"), 2, 5);
    transaktionsmummerEdit = feld("transaktionsmummerEdit");
    g->addWidget(transaktionsmummerEdit, 2, 7, 1, 3);
    g->addWidget(label("label", "BNA-Status"), 2, 10);
    statusEdit = feld("statusEdit", "Status der Vorprüfung durch die BNetzA ");
    g->addWidget(statusEdit, 2, 12, 1, 3);
    auto* reihe = new QHBoxLayout();
    reihe->setObjectName(QStringLiteral("horizontalLayout"));
    buttonSend = knopf("buttonSend", "Übertragen an BNA", "Übertragen der Daten an die BNetzA");
    buttonStatus = knopf("buttonStatus", "BNA Statusabfrage", "Prüfstatus bereits an die BNetzA übertragener Daten abfragen");
    reihe->addWidget(buttonSend);
    reihe->addWidget(buttonStatus);
    g->addLayout(reihe, 3, 0, 1, 8);
    g->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 8, 1, 2);
    buttonReset = knopf("buttonReset", "Datenreset bei BNA", "Bereits an die BNetzA übertragene Daten invalidieren (löschen)");
    g->addWidget(buttonReset, 3, 10, 1, 2);
    fHttpscheck = new QCheckBox(tr_d("SSL"), this);
    fHttpscheck->setObjectName(QStringLiteral("fHttpscheck"));
    fHttpscheck->setToolTip(tr_d("SSL Verschlüsselung (https)"));
    fHttpscheck->setChecked(true);
    // Ticked and locked: the user sees that the transfer is encrypted but cannot switch it off
    // here, and pruefe_ssl reads this state.
    fHttpscheck->setEnabled(false);
    g->addWidget(fHttpscheck, 3, 12);
    fVerbosecheck = new QCheckBox(tr_d("Verbose"), this);
    fVerbosecheck->setObjectName(QStringLiteral("fVerbosecheck"));
    fVerbosecheck->setToolTip(tr_d("Detailiertes Protokoll mit dem Webservice"));
    g->addWidget(fVerbosecheck, 3, 14);
    // Takes up surplus height in row 4, so the quit button stays at the lower edge when the dialog
    // grows.
    g->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    g->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 0, 1, 13);
    buttonQuit = knopf("buttonQuit", "Abbrechen");
    g->addWidget(buttonQuit, 5, 13, 1, 2);
    // The form's sizes are minimums: the texts of the platform font decide.
    setMinimumSize(g->minimumSize().expandedTo(QSize(750, 170)));
    // expandedTo takes the larger value for width and height separately, so 759 by 194 is the
    // least starting size and longer texts enlarge it.
    resize(sizeHint().expandedTo(QSize(759, 194)));
}

// The prompt stands in the display field only; fordner is not changed, so the text is never
// mistaken for a path.
void BnaDialog::zeige_ordner_aufforderung()
{
    edirBNAtext->setText(tr_d("BNA-Ausgabeordner auswählen"));
    farbe(edirBNAtext, Qt::red);
}

void BnaDialog::setze_anfangswerte()
{
    fneufuellen = true;
    fkontrollnummer.clear();
    fordner.clear();
    fjahr.clear();
    fbetrieb.clear();
    fnetz.clear();
    faktion = 0;
    fVerbosecheck->setChecked(false);
    fneufuellen = false;
    const auto einstellungen = benutzereinstellungen();
    // A stored folder is shown without the added separator and then searched at once from the year
    // level. If it no longer exists, the search brings up the prompt.
    if (einstellungen && einstellungen->contains(QLatin1String(ORDNER_SCHLUESSEL)))
        fordner = einstellungen->value(QLatin1String(ORDNER_SCHLUESSEL)).toString();
    if (fordner.isEmpty()) {
        zeige_ordner_aufforderung();
    } else {
        edirBNAtext->setText(fordner);
        if (!fordner.endsWith(QLatin1Char('/'))) fordner += QLatin1Char('/');
        suche_statusdateien(0);
        return;
    }
    // Without a stored folder fordner becomes "/", which the search and the folder dialog treat
    // like an empty one: no folder chosen.
    fordner += QLatin1Char('/');
}

// Shown and stored without a trailing slash, kept in fordner with exactly one, because file names
// are appended directly: "/data/aus//" is stored as "/data/aus" and used as "/data/aus/". The
// length check keeps a lone "/" from being cut to nothing.
void BnaDialog::waehle_ordner(const QString& ordner)
{
    fordner = ordner;
    while (fordner.size() > 1 && fordner.endsWith(QLatin1Char('/'))) fordner.chop(1);
    edirBNAtext->setText(fordner);
    farbe(edirBNAtext, Qt::black);
    if (const auto einstellungen = benutzereinstellungen()) einstellungen->setValue(QLatin1String(ORDNER_SCHLUESSEL), fordner);
    fordner += QLatin1Char('/');
    suche_statusdateien(0);
}

void BnaDialog::BNAAusgabeordner_slot()
{
    const QString start = fordner.isEmpty() || fordner == QLatin1String("/") ? QDir::homePath() : fordner;
    const QString ordner = QFileDialog::getExistingDirectory(this, tr_d("BNA-Ausgabeordner wählen"), start,
                                                             QFileDialog::ShowDirsOnly);
    // An empty result means the selection was cancelled; the folder and the lists stay as they
    // are.
    if (ordner.isEmpty()) return;
    waehle_ordner(ordner);
}

// Fills the combo box of one level: 0 for years, 1 for operators of fjahr, 2 for network areas of
// fjahr and fbetrieb. The fields of the higher levels must be set beforehand, as they form the
// file pattern. With 2022_B1_1, 2023_B1_1 and 2023_B2_4 (each plus "_status.conf"), level 0 lists
// 2022 and 2023 and selects 2023, level 1 lists B1 and B2 and selects B2, level 2 finds 4, and
// that file's status is read.
void BnaDialog::suche_statusdateien(int ebene)
{
    const bool ordner_da = !fordner.isEmpty() && fordner != QLatin1String("/") && QDir(fordner).exists();
    if (!ordner_da) {
        // A named folder that does not exist is forgotten, so the next folder selection starts in
        // the home directory.
        if (!fordner.isEmpty() && fordner != QLatin1String("/")) {
            zeige_ordner_aufforderung();
            fordner.clear();
        }
        zeige_status();
        return;
    }
    fneufuellen = true;
    const QString praefix = fgas ? QStringLiteral("GAS_") : QString();
    QString muster;
    CComboBox* combo = nullptr;
    if (ebene == 0) {
        muster = praefix + QStringLiteral("*_*_*_status.conf");
        combo = comboJahr;
    } else if (ebene == 1) {
        muster = praefix + fjahr + QStringLiteral("_*_*_status.conf");
        combo = comboBetrieb;
        fbetrieb.clear();
    } else {
        muster = praefix + fjahr + QLatin1Char('_') + fbetrieb + QStringLiteral("_*_status.conf");
        combo = comboNetzNummer;
        fnetz.clear();
    }
    // Sorted by name, so the last entry, which is the one selected below, is the highest in text
    // order; for four-digit years that is the latest.
    const QStringList namen =
        QDir(fordner).entryList({muster}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    combo->clear();
    QString jahr, betrieb, netz;
    // Gas names carry a leading part: "GAS_2023_B1_3_status.conf" splits into GAS, 2023, B1, 3 and
    // status.conf, so the year is at index 1 instead of 0.
    const int k = fgas ? 1 : 0;
    for (const QString& name : namen) {
        qDebug() << name;
        const QStringList teile = name.split(QLatin1Char('_'));
        // The pattern without prefix also matches gas files at level 0. They are skipped before
        // the three parts are assigned, so the last electricity file still decides the selection.
        if (!fgas && teile.value(0) == QLatin1String("GAS")) continue;
        jahr = teile.value(k);
        betrieb = teile.value(k + 1);
        netz = teile.value(k + 2);
        if (jahr.isEmpty() || betrieb.isEmpty() || netz.isEmpty()) continue;
        const QString teil = ebene == 0 ? jahr : (ebene == 1 ? betrieb : netz);
        // One year or operator usually occurs in several file names but is listed once.
        if (combo->findText(teil, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
            combo->addItem(teil);
            combo->setCurrentIndex(combo->count() - 1);
            qDebug() << teil << combo->count() - 1;
        }
    }
    // Must be lowered before the slots are called below, since they return at once while it is set
    // and the next level would not be searched.
    fneufuellen = false;
    // The three parts hold those of the last name examined. They are empty if no file matched, and
    // then the boxes of the lower levels are cleared because their entries belong to another
    // choice.
    if (jahr.isEmpty() || betrieb.isEmpty() || netz.isEmpty()) {
        if (ebene == 0) {
            comboBetrieb->clear();
            comboNetzNummer->clear();
        } else if (ebene == 1) {
            comboNetzNummer->clear();
            fjahr = comboJahr->currentText();
            if (!comboBetrieb->currentText().isEmpty()) comboBetrieb_slot(comboBetrieb->currentIndex());
        }
    } else {
        const QString teil = ebene == 0 ? jahr : (ebene == 1 ? betrieb : netz);
        combo->setze_aktuellen_text(CQString(teil));
        // The slot stores the selection and searches the next level, so this call descends
        // recursively and ends with the reading of the status at level 2.
        if (ebene == 0)
            comboJahr_slot(combo->currentIndex());
        else if (ebene == 1)
            comboBetrieb_slot(combo->currentIndex());
        else
            comboNetzNummer_slot(combo->currentIndex());
    }
    zeige_status();
}

// Serves both the user's choice and the search; the index is ignored, as the text of the box is
// what goes into the file pattern.
void BnaDialog::comboJahr_slot(int)
{
    if (fneufuellen) return;
    fjahr = comboJahr->currentText();
    suche_statusdateien(1);
}

void BnaDialog::comboBetrieb_slot(int)
{
    if (fneufuellen) return;
    fbetrieb = comboBetrieb->currentText();
    suche_statusdateien(2);
}

void BnaDialog::comboNetzNummer_slot(int)
{
    if (fneufuellen) return;
    fnetz = comboNetzNummer->currentText();
    // The window composes the file name, reads it and keeps the result. The prefix built here must
    // match that of the stored names, "GAS_2023" or "2023".
    ffenster->lese_status(fordner, (fgas ? QStringLiteral("GAS_") : QString()) + fjahr, fbetrieb, fnetz);
    const SBnaStatus& s = ffenster->gib_status();
    // Copied into the dialog's own fields, so that clearing ftransaktion for a send or reset does
    // not alter the status held by the window.
    fanzahl_text = s.anzahlUntGesamtBT;
    ftransaktion = s.transaktionsNummer;
    fdatum = s.BNADatum;
    fstatus = s.BNAStatus;
    zeige_status();
}

void BnaDialog::zeige_status()
{
    transaktionsmummerEdit->setText(ftransaktion);
    tdatumEdit->setText(fdatum);
    statusEdit->setText(fstatus);
}

// Runs on each change of the text, so the buttons can rely on fkontrollnummer without reading the
// field.
void BnaDialog::BNAkontrol_slot(const QString& text)
{
    if (fneufuellen) return;
    if (!text.isEmpty()) fkontrollnummer = text;
}

// Records the state of the box for the transfer and, if encryption is wanted, tests OpenSSL before
// the dialog closes. On failure the message is shown here, and the calling slot only has to
// return.
bool BnaDialog::pruefe_ssl()
{
    fhttps = fHttpscheck->isChecked();
    if (!fhttps) return true;
    CQString meldung;
    if (pruefe_openssl(meldung)) return true;
    QMessageBox::critical(this, QStringLiteral("BNetzA"), meldung);
    return false;
}

bool BnaDialog::hat_kontrollnummer()
{
    if (!fkontrollnummer.isEmpty()) return true;
    QMessageBox::critical(this, QStringLiteral("BNetzA"), tr_d("Bitte geben Sie ihre BNA-Kontrollnummer ein!"));
    return false;
}

// Requests a send: faktion carries the number of interruptions from the status file, "12" giving
// 12 and unreadable text 0. ftransaktion is emptied, which is what tells a send with 0 records
// from a status query. The checks come first, so a refusal leaves the transaction number intact
// for a later query.
void BnaDialog::Send_slot()
{
    if (!hat_kontrollnummer()) return;
    fverbose = fVerbosecheck->isChecked();
    if (!pruefe_ssl()) return;
    bool ok = false;
    faktion = fanzahl_text.toInt(&ok, 10);
    if (!ok) faktion = 0;
    ftransaktion.clear();
    accept();
}

void BnaDialog::Status_slot()
{
    if (!hat_kontrollnummer()) return;
    // The field for this number is disabled, so it can only come from the chosen status file;
    // without one there is nothing to query.
    if (ftransaktion.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("BNetzA"), tr_d("Bitte geben Sie die Transaktionsnummer ein!"));
        return;
    }
    fverbose = fVerbosecheck->isChecked();
    if (!pruefe_ssl()) return;
    // 0 together with a filled ftransaktion stands for the status query.
    faktion = 0;
    accept();
}

// Requests a reset, marked by faktion -1 and an empty ftransaktion. Confirmation is asked only if
// the status file names a transaction, that is, if data was already transferred; answering no
// changes nothing.
void BnaDialog::Reset_slot()
{
    if (!ftransaktion.isEmpty()) {
        // The four values are filled in by a single arg call, so a "%" followed by a digit inside
        // one of them is not taken for a placeholder.
        const QString text = tr_d("Für das Jahr '%1', die Betriebsnummer '%2' und den Netzbereich '%3' wurden am %4 "
                                  "bereits Daten an die Bundesnetzagentur übertragen.")
                                 .arg(fjahr, fbetrieb, fnetz, fdatum) +
                             QLatin1Char('\n') + tr_d("ACHTUNG - Die bereits zur BNetzA übertragenen Daten werden verworfen!");
        if (!frage_ja_nein(this, QMessageBox::Question, QStringLiteral("BNetzA"), text)) return;
    }
    if (!hat_kontrollnummer()) return;
    fverbose = fVerbosecheck->isChecked();
    if (!pruefe_ssl()) return;
    faktion = -1;
    ftransaktion.clear();
    accept();
}

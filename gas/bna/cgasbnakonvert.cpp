/*
 * Runs the dialog that prepares gas network data for the BNetzA and keeps its files in one output
 * folder. Year, operator number and network number form a chain: fuelle_auswahl fills one combo
 * box and calls its slot, which fills the next, until comboNetzNummer_slot loads status,
 * additional data and network list. These three values also make up the file names, which
 * gib_datei builds or refuses with an empty string. Changes to the state end in
 * aktualisiere_status, which decides what buttons are enabled. The flag finitialisierung keeps the
 * slots quiet while the dialog is being set up.
 */
#include "gas/bna/cgasbnakonvert.h"

#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/cgasbnathread.h"
#include "gas/bna/cgasbnazusatzdaten.h"
#include "gas/bna/cgasrinterface.h"
#include "gas/bna/gasbna_dateien.h"
#include "gas/bna/gasbna_statusdatei.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Tells whether a message box may be opened, since Qt allows widgets only in the thread of the
// application object. Without an application object the answer is no.
bool im_gui_thread()
{
    return QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Sets two roles because line edits draw their text with Text and labels with WindowText; so one
// helper serves both.
void setze_textfarbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::All, QPalette::Text, farbe);
    p.setColor(QPalette::All, QPalette::WindowText, farbe);
    w->setPalette(p);
}

}  // namespace

// Builds the form, connects the slots and then lets initialisiere set the start values. The
// connections go by signature strings, so a misspelt slot shows up only as a warning at run time.
CGasBNAKonvert::CGasBNAKonvert(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags)
    : CDialog(eltern, name, modal, flags)
{
    if (!name.isEmpty() && objectName().isEmpty()) setObjectName(name);
    fform.setupUi(this);
    setWindowTitle(tr("GAS-Datenübertragung zur BNetzA mit XML Webservice 2010"));
    fform.filpushBNADatei->hide();
    fbna_netz = nullptr;
    // Set before the connections so that the slots of combo boxes and control number return at
    // once until initialisiere has finished.
    finitialisierung = true;
    netzliste_aus_conf() = false;

    auto& f = fform;
    connect(f.fBNA_XML, SIGNAL(released()), this, SLOT(BNAKonvert_slot()));
    connect(f.fBNAkonvertsend, SIGNAL(released()), this, SLOT(BNASend_slot()));
    connect(f.statusButton, SIGNAL(released()), this, SLOT(BNAStatus_slot()));
    connect(f.fBNAreset, SIGNAL(released()), this, SLOT(BNAReset_slot()));
    connect(f.dirBNApushButton, SIGNAL(released()), this, SLOT(BNAAusgabeordner_slot()));
    // activated is emitted only when the user picks an entry, not when the program sets one. That
    // is why fuelle_auswahl calls the three combo slots itself.
    connect(f.comboJahr, SIGNAL(activated(int)), this, SLOT(comboJahr_slot()));
    connect(f.comboBetrieb, SIGNAL(activated(int)), this, SLOT(comboBetrieb_slot()));
    connect(f.comboNetzNummer, SIGNAL(activated(int)), this, SLOT(comboNetzNummer_slot()));
    connect(f.buttonHelp, SIGNAL(released()), this, SLOT(HilfeSlot()));
    connect(f.buttonOk, SIGNAL(released()), this, SLOT(SlotExit()));
    connect(f.fBNAkontrol, SIGNAL(textChanged(const QString&)), this, SLOT(BNAkontrol_slot()));
    connect(f.button_BNAZusatz, SIGNAL(released()), this, SLOT(BNAZusatzdatei_slot()));
    connect(f.ButtonDaten, SIGNAL(released()), this, SLOT(ButtonDaten_slot()));
    connect(f.ButtonStatus, SIGNAL(released()), this, SLOT(ButtonStatus_slot()));
    connect(f.ButtonKonvDaten, SIGNAL(released()), this, SLOT(ButtonKonvDaten_slot()));
    connect(f.ZeigeCertifikat, SIGNAL(released()), this, SLOT(ZeigeCertifikat_slot()));

    finterface = new CGasRInterface(this);
    initialisiere();
    // Has to follow initialisiere, which creates fnetztabelle; before that there is no sender to
    // connect.
    connect(fnetztabelle, SIGNAL(rightButtonPressed(CQTableView*, const QModelIndex&)), this,
            SLOT(RechteMaustaste(CQTableView*, const QModelIndex&)));
}

// The table is a child of the dialog, but deleting it here is no double deletion: a QObject leaves
// its parent when it is destroyed.
CGasBNAKonvert::~CGasBNAKonvert()
{
    delete fnetztabelle;
    fnetztabelle = nullptr;
    delete finterface;
    finterface = nullptr;
    delete fbna_netz;
    fbna_netz = nullptr;
}

// Finds the dialog that owns an interface object. The result is null for a null handle and for an
// owner that is not this dialog class.
CGasBNAKonvert* gib_gas_bna_dialog(CGasRInterface* handle)
{
    return handle ? qobject_cast<CGasBNAKonvert*>(handle->fbesitzer.data()) : nullptr;
}

// Returns the one shared, non-modal dialog, created on first use. The QPointer becomes null when
// the dialog is destroyed, for instance with the main widget, so the next call creates a new one
// instead of returning a dangling pointer.
CGasBNAKonvert* gib_gas_bna_konvert()
{
    static QPointer<CGasBNAKonvert> dialog;
    if (!dialog) dialog = new CGasBNAKonvert(gib_hauptwidget(), CQString("CBNAKonvert"), false, Qt::WindowFlags());
    return dialog;
}

// Read from the setting on each call rather than kept in the dialog, so a newly chosen or cleared
// folder takes effect at once.
CQString CGasBNAKonvert::gib_ordner() const { return gib_sv_gas_bna_gas_ausgabeordner().gib_qwert(); }

// Builds the path for the current selection plus an ending such as "_status.conf"; an empty ending
// gives the base name. The result is empty without a folder or if a part of the selection is
// refused, so callers must test for that before using it.
CQString CGasBNAKonvert::gib_datei(const char* endung) const
{
    const CQString ordner = gib_ordner();
    if (ordner.isEmpty()) return CQString();
    for (const CQString* teil : {&fjahr, &fbetriebsnummer, &fnetznummer})
        if (!ist_gas_bna_namensteil(*teil)) return CQString();
    return gib_gas_bna_datei(ordner, fjahr, fbetriebsnummer, fnetznummer, endung);
}

// Logs first, because the message box blocks until it is closed. For the GUI thread only.
void CGasBNAKonvert::melde_kritisch(const QString& text)
{
    CQCat::gib_instanz()->error(CQString(text));
    QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
}

// Puts the hint in red where the folder path normally stands; BNAAusgabeordner_slot restores path
// and black colour.
void CGasBNAKonvert::zeige_ordner_hinweis()
{
    fform.edirBNAtext->setText(tr("Für Konvertierung BNetzA-Ausgabeordner vorgeben"));
    setze_textfarbe(fform.edirBNAtext, Qt::red);
}

// Takes ownership of the network and deletes the previous one, so pointers to the old one are
// invalid afterwards. Null just clears. The network already held must not be passed in.
void CGasBNAKonvert::setze_netz(CGasBNANetz* netz)
{
    delete fbna_netz;
    fbna_netz = netz;
}

// Resets selection, status values and fields. It can be called again, since the table is created
// only once.
void CGasBNAKonvert::initialisiere()
{
    finitialisierung = true;
    // The default is the previous year: on a day in 2025 it is "2024".
    fjahr = CQString(QDate::currentDate().addYears(-1).toString(QStringLiteral("yyyy")));
    for (CQString* t : {&fbetriebsnummer, &fnetznummer, &ftransaktionsnummer, &fanzahl_unt_gesamt, &fbna_datum,
                        &fbna_status})
        *t = CQString();
    fform.fBNAkontrol->setText(QString());
    fform.fBNAcheck->setVisible(gib_ovmisc_kundenversion() == 9);
    if (gib_ordner().isEmpty()) {
        zeige_ordner_hinweis();
    } else {
        fform.edirBNAtext->setText(gib_ordner());
    }
    if (!fnetztabelle) {
        // The table view of the designer form is only a placeholder: it is hidden and taken out of
        // the layout, and a CQTableView takes over its cell.
        fform.fdateientableView->hide();
        fform.netzeLayout->removeWidget(fform.fdateientableView);
        fnetztabelle = new CQTableView(this, 3);
        fnetztabelle->setObjectName(QStringLiteral("fnetztabelle"));
        fform.netzeLayout->addWidget(fnetztabelle, 0, 0, 1, 4);
        fnetztabelle->setze_spalte(0, CQString(tr("Netzbetreiber")), -1);
        fnetztabelle->setze_spalte(1, CQString(tr("Spgs.gruppe")), -1);
        fnetztabelle->setze_spalte(2, CQString(tr("Netznummer")), -1);
        fnetztabelle->setze_spaltenbreiten();
    }
    fform.fBNAcheck->setChecked(false);
    fform.fVerbosecheck->setChecked(false);
    // From here on the combo slots and the control number slot react.
    finitialisierung = false;
}

// Fills the chain of combo boxes from the folder and shows the dialog without blocking.
void CGasBNAKonvert::oeffne_dialog()
{
    fuelle_auswahl(0);
    // Without a folder fuelle_auswahl leaves the default year in place; this call then replaces it
    // with what the combo box really shows.
    if (!fjahr.isEmpty()) comboJahr_slot();
    fform.button_BNAZusatz->setFocus();
    fuelle_netztabelle();
    show();
}

// Goes past the handler of CDialog straight to that of QWidget, so nothing the dialog base would
// do on closing happens here.
void CGasBNAKonvert::closeEvent(QCloseEvent* ereignis) { QWidget::closeEvent(ereignis); }

// Fills one level of the selection: modus 0 the years, 1 the operator numbers, any other value the
// network numbers. It then calls the slot of that level, which calls this method for the next one,
// so modus 0 normally runs down to comboNetzNummer_slot.
void CGasBNAKonvert::fuelle_auswahl(int modus)
{
    const CQString ordner = gib_ordner();
    bool fuellen = !ordner.isEmpty();
    // A folder that no longer exists is also removed from the setting, so later calls of
    // gib_ordner find none. Combo boxes and selection stay as they are.
    if (fuellen && !QDir(ordner).exists()) {
        zeige_ordner_hinweis();
        gib_sv_gas_bna_gas_ausgabeordner().setze_qwert(CQString());
        fuellen = false;
    }
    if (fuellen) {
        QStringList liste;
        CComboBox* ziel = fform.comboJahr;
        if (modus == 0) {
            // The year is not reset here, unlike the numbers in the other two modes, so a year
            // already chosen survives a refill.
            liste = gib_jahre(ordner);
        } else if (modus == 1) {
            fbetriebsnummer = CQString();
            liste = gib_betriebsnummern(ordner, fjahr.toUInt());
            ziel = fform.comboBetrieb;
            // A new year or operator preselects the first entry of the next level; with an empty
            // list the number stays empty.
            if (!liste.isEmpty()) fbetriebsnummer = CQString(liste.first());
        } else {
            fnetznummer = CQString();
            liste = gib_netznummern(ordner, fjahr.toUInt(), fbetriebsnummer);
            ziel = fform.comboNetzNummer;
            if (!liste.isEmpty()) fnetznummer = CQString(liste.first());
        }
        ziel->clear();
        for (const QString& eintrag : liste) {
            // Drops duplicates: a list of 2023, 2023, 2024 gives two entries.
            if (ziel->findText(eintrag) >= 0) continue;
            CQCat::gib_instanz()->debug(
                CQString(QStringLiteral("Mode %1 combo_akt->insertItem(%2)").arg(modus).arg(eintrag)));
            ziel->addItem(eintrag);
        }
        // The slots called below would return at once if the flag were still set.
        finitialisierung = false;
        if (!liste.isEmpty()) {
            CQString& wert = modus == 0 ? fjahr : (modus == 1 ? fbetriebsnummer : fnetznummer);
            // Matters for the year, which has not been preset from the list above as the two
            // numbers have.
            if (wert.isEmpty()) wert = CQString(liste.first());
        }
        // Transaction number, date and status belong to one complete selection, so they are
        // cleared as soon as a part is missing.
        if (fjahr.isEmpty() || fbetriebsnummer.isEmpty() || fnetznummer.isEmpty()) {
            ftransaktionsnummer = CQString();
            fbna_datum = CQString();
            fbna_status = CQString();
        }
        if (modus == 0) {
            // Without a year the lower levels have no meaning: both combo boxes are emptied and
            // the network is released.
            if (fjahr.isEmpty()) {
                for (CComboBox* c : {fform.comboBetrieb, fform.comboNetzNummer}) {
                    c->clear();
                    c->setze_aktuellen_text(CQString());
                }
                fform.fBNAkontrol->setText(QString());
                setze_netz(nullptr);
            } else {
                fform.comboJahr->setze_aktuellen_text(fjahr);
                comboJahr_slot();
            }
        } else if (modus == 1) {
            if (!fjahr.isEmpty() && !fbetriebsnummer.isEmpty()) {
                CQCat::gib_instanz()->debug(
                    CQString(QStringLiteral("comboBetrieb->setCurrentText(%1)").arg(fbetriebsnummer)));
                fform.comboBetrieb->setze_aktuellen_text(fbetriebsnummer);
                comboBetrieb_slot();
            } else {
                // No operator for this year: the network numbers and the loaded network go, and
                // comboBetrieb_slot is still run so that the control number field is cleared as
                // well.
                fform.comboNetzNummer->clear();
                fform.comboNetzNummer->setze_aktuellen_text(CQString());
                setze_netz(nullptr);
                fjahr = CQString(fform.comboJahr->currentText());
                comboBetrieb_slot();
            }
        } else if (!fjahr.isEmpty() && !fbetriebsnummer.isEmpty() && !fnetznummer.isEmpty()) {
            fform.comboNetzNummer->setze_aktuellen_text(fnetznummer);
            comboNetzNummer_slot();
        }
    }
    // Also reached without a usable folder, so table and buttons match the state in every case.
    fuelle_netztabelle();
}

// First link of the chain: takes over the year and refills the operator numbers.
void CGasBNAKonvert::comboJahr_slot()
{
    if (finitialisierung) return;
    fjahr = CQString(fform.comboJahr->currentText());
    fuelle_auswahl(1);
}

// The number must be stored first, because lese_betrieb picks the file by it and, through the text
// field, may write that file again. The old network is released because it belongs to the previous
// selection.
void CGasBNAKonvert::comboBetrieb_slot()
{
    if (finitialisierung) return;
    fbetriebsnummer = CQString(fform.comboBetrieb->currentText());
    setze_netz(nullptr);
    lese_betrieb();
    fuelle_auswahl(2);
}

// Last link of the chain. Status and additional data are read before the network, since
// lade_netzkonfiguration ends in aktualisiere_status, which evaluates both.
void CGasBNAKonvert::comboNetzNummer_slot()
{
    if (finitialisierung) return;
    fnetznummer = CQString(fform.comboNetzNummer->currentText());
    lese_statusdatei();
    const CQString zusatz = gib_datei("_zusatz.xml");
    // Without a valid file name an empty record replaces the data of the previous network.
    fzusatz = zusatz.isEmpty() ? CGasBNAZusatz() : lese_BNADatei(zusatz);
    lade_netzkonfiguration();
}

// Creates the network object for the current selection and shows it. A year that is not a number
// is passed as 0.
void CGasBNAKonvert::lade_netzkonfiguration()
{
    setze_netz(new CGasBNANetz(fjahr.toUInt(), fbetriebsnummer, fnetznummer));
    fuelle_netztabelle();
}

// Shows the stored control number of the operator. If the file name is empty or decryption gives
// nothing, the field stays empty.
void CGasBNAKonvert::lese_betrieb()
{
    // Clearing does not touch the stored number, because BNAkontrol_slot ignores an empty text.
    fform.fBNAkontrol->setText(QString());
    const CQString datei = gib_gas_bna_betriebsdatei(gib_ordner(), fbetriebsnummer);
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("lese_betrieb:%1").arg(datei)));
    if (datei.isEmpty()) return;
    bool alt = false;
    const CQString nummer = entschluessele_gas_bna_kontrollnummer(lese_gas_bna_betriebsdatei(datei), &alt);
    if (nummer.isEmpty()) return;
    // Putting it in the field rewrites the file (BNAkontrol_slot), so an
    // older form is stored in the new one at once.
    fform.fBNAkontrol->setText(nummer);
}

// Runs on each change of the text, so the file is rewritten with every key typed, not on a final
// confirmation.
void CGasBNAKonvert::BNAkontrol_slot()
{
    if (finitialisierung) return;
    const QString text = fform.fBNAkontrol->text();
    // An emptied field is not saved; the number last written stays in the file.
    if (text.isEmpty()) return;
    QString fehler;
    const CQString verschluesselt = verschluessele_gas_bna_kontrollnummer(CQString(text), &fehler);
    if (verschluesselt.isEmpty()) {
        // Never stored in a readable form.
        CQCat::gib_instanz()->error(CQString(tr("Die Kontrollnummer kann nicht verschlüsselt werden: %1").arg(fehler)));
        return;
    }
    schreibe_betriebsdatei(this, fbetriebsnummer, verschluesselt);
}

// Writes the encrypted control number of one operator. Failure is only logged and shown over
// eltern; the caller gets no result.
void CGasBNAKonvert::schreibe_betriebsdatei(QWidget* eltern, const CQString& betriebsnummer,
                                            const CQString& verschluesselt)
{
    const CQString datei = gib_gas_bna_betriebsdatei(gib_ordner(), betriebsnummer);
    QString fehler;
    if (datei.isEmpty() || !schreibe_gas_bna_betriebsdatei(datei, verschluesselt, fehler)) {
        // When no file name could be built, the message composes the expected one, for operator
        // 123 the folder plus /GAS_BN_123.conf.
        const QString text = tr("Datei %1 kann nicht schreibend geöffnet werden!")
                                 .arg(datei.isEmpty() ? gib_ordner() + QStringLiteral("/GAS_BN_") + betriebsnummer +
                                                            QStringLiteral(".conf")
                                                      : QString(datei));
        CQCat::gib_instanz()->error(CQString(text));
        QMessageBox::critical(eltern, gib_programmname(), text, QMessageBox::Ok);
    }
}

// Returns false after a message if no folder is set or writing fails, so the caller can stop.
bool CGasBNAKonvert::schreibe_proxy_datei()
{
    QString fehler;
    if (gib_ordner().isEmpty() || !schreibe_gas_bna_proxydatei(gib_ordner(), fehler)) {
        melde_kritisch(tr("Datei %1 kann nicht schreibend geöffnet werden!").arg(gib_gas_bna_proxydatei(gib_ordner())));
        return false;
    }
    return true;
}

// Stores the network list next to the other files of the selection. The ending depends on
// netzliste_aus_conf(): _netze.conf if true, otherwise _netze.zelconf.
void CGasBNAKonvert::schreibe_netzliste()
{
    const CQString basis = gib_datei("");
    if (basis.isEmpty()) return;
    const QString datei = basis + (netzliste_aus_conf() ? QStringLiteral("_netze.conf") : QStringLiteral("_netze.zelconf"));
    if (fbna_netz && !fbna_netz->fnetze.empty()) {
        QString fehler;
        if (!schreibe_gas_bna_textzeilen(datei, gib_gas_bna_netzlistenzeilen(*fbna_netz), fehler)) {
            melde_kritisch(tr("Datei %1 kann nicht schreibend geöffnet werden!").arg(datei));
            return;
        }
    } else if (QFileInfo::exists(datei)) {
        // An empty list is expressed by the absence of the file, so an old one is removed.
        QFile::remove(datei);
    }
    // Not reached after a failed write.
    aktualisiere_status();
}

// Rebuilds the table from the loaded network and then refreshes the buttons, so callers need not
// do that themselves.
void CGasBNAKonvert::fuelle_netztabelle()
{
    if (!fnetztabelle) return;
    fnetztabelle->loesche_alle_zeilen();
    if (fbna_netz && !fbna_netz->fnetze.empty()) {
        for (CGasNetz* netz : fbna_netz->fnetze) {
            if (!netz) continue;
            const CGasSchluessel& s = static_cast<const CGasNetz*>(netz)->gib_schluessel();
            fnetztabelle->fuege_zeile_an({QString(s.gib_evunummer()), QString(s.gib_kz_druckstufe()),
                                          QString(s.gib_netznummer())},
                                         false, false);
        }
    } else {
        // The hint is an ordinary row with its text in the first column; the table is therefore
        // never empty after this call.
        fnetztabelle->fuege_zeile_an({tr("Bitte den Netzen BNetzA-Betriebsnummer und -Netzbereich zuordnen"),
                                      QString(), QString()},
                                     false, false);
    }
    fnetztabelle->passe_spaltenbreiten_an(false);
    fnetztabelle->setze_sortierindikator(0);
    aktualisiere_status();
}

// Starts the folder dialog at the current folder, else at gib_bna_gas_datei(), else in the working
// directory. Cancelling gives an empty string and changes nothing; a choice refills the whole
// chain.
void CGasBNAKonvert::BNAAusgabeordner_slot()
{
    QString start = gib_ordner();
    if (start.isEmpty()) start = gib_bna_gas_datei();
    if (start.isEmpty()) start = gib_arbeitsverzeichnis_dir().absolutePath();
    const QString ordner =
        QFileDialog::getExistingDirectory(this, tr("BNetzA-Ausgabeordner wählen"), start, QFileDialog::ShowDirsOnly);
    if (ordner.isEmpty()) return;
    gib_sv_gas_bna_gas_ausgabeordner().setze_qwert(CQString(ordner));
    fform.edirBNAtext->setText(ordner);
    setze_textfarbe(fform.edirBNAtext, Qt::black);
    fuelle_auswahl(0);
}

void CGasBNAKonvert::BNAZusatzdatei_slot()
{
    const CQString datei = gib_datei("_zusatz.xml");
    if (datei.isEmpty()) return;
    {
        // The inner block destroys the dialog before the file is read again.
        CGasBNAZusatzdaten dialog(this, CQString("GasBNAZusatzdaten"));
        dialog.setModal(true);
        dialog.initialisiere(datei, fbetriebsnummer);
        dialog.exec();
    }
    // Read again whether the dialog was confirmed or cancelled, as the result of exec is not
    // looked at.
    fzusatz = lese_BNADatei(datei);
    aktualisiere_status();
}

// Offers a menu only if the list comes from the conf file; the constructor switches that off.
// Actions have the menu as parent and vanish with it.
void CGasBNAKonvert::RechteMaustaste(CQTableView* atable, const QModelIndex& aindex)
{
    if (!atable || !netzliste_aus_conf()) return;
    CQMenu menue(atable);
    // A click beside the rows gets only "Beenden", which has no slot and merely closes the menu.
    if (aindex.isValid()) {
        auto* entfernen = new CAction(gib_steuer_gui_dienste().gib_icon_minicross(), tr("Entfernen"), &menue);
        entfernen->setStatusTip(tr("Netz aus Liste Entfernen"));
        entfernen->setToolTip(tr("Netz aus Liste Entfernen"));
        connect(entfernen, SIGNAL(triggered()), this, SLOT(EntfernenEintrag()));
        menue.addAction(entfernen);
    }
    auto* beenden = new CAction(tr("Beenden"), &menue);
    beenden->setStatusTip(tr("Auswahl beenden"));
    beenden->setToolTip(tr("Auswahl beenden"));
    menue.addAction(beenden);
    menue.exec(atable->mapToGlobal(atable->gib_kontextposition()));
}

// Removes the selected networks from the list and saves it. The rows are looked up in the table,
// which is refilled only at the end, so the row numbers stay valid while the list shrinks.
void CGasBNAKonvert::EntfernenEintrag()
{
    if (!fbna_netz || !fnetztabelle) return;
    QItemSelectionModel* auswahl = fnetztabelle->selectionModel();
    if (!auswahl) return;
    QList<int> zeilen;
    // The selection has one index per cell, so a row with three selected cells would otherwise
    // come up three times.
    for (const QModelIndex& index : auswahl->selectedIndexes())
        if (!zeilen.contains(index.row())) zeilen << index.row();
    for (int zeile : zeilen) {
        const QString betreiber = fnetztabelle->gib_zellwert(zeile, 0).toString();
        const QString nummer = fnetztabelle->gib_zellwert(zeile, 2).toString();
        auto& netze = fbna_netz->fnetze;
        for (auto it = netze.begin(); it != netze.end(); ++it) {
            if (!*it) continue;
            const CGasSchluessel& s = static_cast<const CGasNetz*>(*it)->gib_schluessel();
            // Operator and network number decide; the pressure level in column 1 is not compared.
            if (s.gib_evunummer() == betreiber && s.gib_netznummer() == nummer) {
                // Takes only the pointer out of the list; the network object is not deleted. The
                // break below is needed because erase invalidates the iterator.
                netze.erase(it);
                aktualisiere_status();
                break;
            }
        }
        schreibe_netzliste();
    }
    fuelle_netztabelle();
}

// Saves the four status values and returns whether that worked. It may run outside the GUI thread:
// there the error text is left in fstatusfehler instead of opening a message box.
bool CGasBNAKonvert::schreibe_statusdatei()
{
    const CQString datei = gib_datei("_status.conf");
    CQString fehler;
    const CGasBNAStatus status{fanzahl_unt_gesamt, ftransaktionsnummer, fbna_datum, fbna_status};
    if (!datei.isEmpty() && schreibe_gas_bna_statusdatei(datei, status, &fehler)) return true;
    if (fehler.isEmpty()) fehler = CQString(tr("Datei %1 kann nicht schreibend geöffnet werden!").arg(datei));
    CQCat::gib_instanz()->error(fehler);
    if (im_gui_thread())
        QMessageBox::critical(this, gib_programmname(), fehler, QMessageBox::Ok);
    else
        fstatusfehler = fehler;
    return false;
}

// Overwrites all four values, with those of an empty status if no file name can be built, so
// nothing remains from the network selected before.
void CGasBNAKonvert::lese_statusdatei()
{
    const CQString datei = gib_datei("_status.conf");
    const CGasBNAStatus status = datei.isEmpty() ? CGasBNAStatus() : lese_gas_bna_statusdatei(datei);
    fanzahl_unt_gesamt = status.fanzahl_unt_gesamt;
    ftransaktionsnummer = status.ftransaktionsnummer;
    fbna_datum = status.fbna_datum;
    fbna_status = status.fbna_status;
}

// The leading :: is needed to reach the free function, which this method would otherwise hide. An
// invalid selection counts as not outdated.
bool CGasBNAKonvert::ist_konvertierung_veraltet()
{
    const CQString basis = gib_datei("");
    return !basis.isEmpty() && ::ist_konvertierung_veraltet(basis, fbna_netz);
}

// Compares through the free function of the same name, using the date of the last status; an
// invalid selection gives false.
bool CGasBNAKonvert::ist_neu_konvertiert()
{
    const CQString basis = gib_datei("");
    return !basis.isEmpty() && ::ist_neu_konvertiert(basis, fbna_datum);
}

// Brings status fields, buttons and hint in line with the current state. It changes no data, so it
// may be called as often as needed.
void CGasBNAKonvert::aktualisiere_status()
{
    auto& f = fform;
    f.transaktionsmummerEdit->setText(ftransaktionsnummer);
    f.tdatumEdit->setText(fbna_datum);
    f.statusEdit->setText(fbna_status);
    if (!fbna_status.isEmpty())
        setze_textfarbe(f.statusEdit, ist_gas_bna_status_erfolgreich(fbna_status) ? Qt::black : Qt::red);
    const CGasBNAStatus status{fanzahl_unt_gesamt, ftransaktionsnummer, fbna_datum, fbna_status};
    // A selection part that would leave the folder enables nothing.
    const bool sicher = !gib_datei("").isEmpty() || fjahr.isEmpty() || fbetriebsnummer.isEmpty() || fnetznummer.isEmpty();
    // If year and both numbers are filled but gib_datei refuses one, an empty folder is passed on.
    // If a part is merely missing, the real folder is passed together with the empty part.
    const CGasBNAFreigaben fr =
        ermittle_gas_bna_freigaben(sicher ? gib_ordner() : CQString(), fjahr, fbetriebsnummer, fnetznummer, fbna_netz,
                                   fzusatz.vug_Bericht_Text, status, gib_ovmisc_kundenversion());
    f.button_BNAZusatz->setEnabled(fr.zusatzdaten);
    f.fBNA_XML->setEnabled(fr.konvertieren);
    f.ButtonKonvDaten->setEnabled(fr.konvertierte_daten);
    f.fBNAkonvertsend->setEnabled(fr.senden);
    f.fBNAreset->setEnabled(fr.zuruecksetzen);
    f.ButtonDaten->setEnabled(fr.datenbericht);
    f.ButtonStatus->setEnabled(fr.statusbericht);
    f.statusButton->setEnabled(fr.statusabfrage);
    if (fr.hinweis.isEmpty()) {
        f.statusLabel->hide();
    } else {
        f.statusLabel->setText(fr.hinweis);
        setze_textfarbe(f.statusLabel, Qt::red);
        f.statusLabel->show();
    }
}

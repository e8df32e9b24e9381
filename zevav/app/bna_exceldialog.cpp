/*
 * Collects the input for the BNetzA key figures and runs the Excel job on it. The constructor
 * builds the form, and "Erzeugen" calls erzeuge(), which checks the input and hands start year,
 * file, network key and selection to a CWorkThread started in mode 2. The work itself is in
 * erzeuge_bna_excelausgabe(), which takes its values as arguments, not from the dialog, and
 * reports failures in the job's log.
 */
#include "zevav/app/bna_exceldialog.h"

#include "zevav/app/start_workthread.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_excel.h"
#include "zevav/bna/bna_vorlage_2023.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/core/cfehler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>
#include <set>

namespace {

// Preselected start year. With the two years that follow it, the form first offers 2021, 2022 and
// 2023.
constexpr int STANDARD_STARTJAHR = 2021;

}  // namespace

QStringList gib_bna_excel_netze()
{
    // The set sorts as text and drops duplicates: the numbers "10" and "2" of one operator come
    // out as "-10" before "-2".
    std::set<QString> netze;
    for (const auto& n : gib_netzliste()) {
        // Null entries and records without an operator number cannot form a key and are left out.
        if (!n || n->gib_BNA_EVUNr().isEmpty()) continue;
        netze.insert(n->gib_BNA_EVUNr() + QLatin1Char('-') + n->gib_BNA_NetzNr());
    }
    return QStringList(netze.begin(), netze.end());
}

CBNAExcelDialog::CBNAExcelDialog(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("CBNAExcelDialog"));
    setWindowTitle(tr("BNetzA Kennzahlen (Excel, $19 EnWG)"));

    auto* gitter = new QGridLayout;
    auto* netz_text = new QLabel(tr("Netz (Betriebsnummer-Netznummer):"), this);
    fnetz = new QComboBox(this);
    fnetz->setObjectName(QStringLiteral("cbNetz"));
    // Editable, so that a network missing from the loaded records can be typed.
    // gib_netzschluessel() therefore reads the text and not the index.
    fnetz->setEditable(true);
    fnetz->addItems(gib_bna_excel_netze());
    netz_text->setBuddy(fnetz);
    gitter->addWidget(netz_text, 0, 0);
    gitter->addWidget(fnetz, 0, 1, 1, 2);

    auto* jahr_text = new QLabel(tr("Startjahr:"), this);
    fstartjahr = new QSpinBox(this);
    fstartjahr->setObjectName(QStringLiteral("sbStartjahr"));
    fstartjahr->setRange(2000, 2099);
    fstartjahr->setValue(STANDARD_STARTJAHR);
    jahr_text->setBuddy(fstartjahr);
    gitter->addWidget(jahr_text, 1, 0);
    gitter->addWidget(fstartjahr, 1, 1);

    auto* werte = new QGroupBox(tr("Werte je Jahr"), this);
    auto* werte_gitter = new QGridLayout(werte);
    for (int i = 0; i < 3; ++i) {
        const size_t k = static_cast<size_t>(i);
        fjahr_texte[k] = new QLabel(werte);
        fjahr_art[k] = new QComboBox(werte);
        fjahr_art[k]->setObjectName(QStringLiteral("cbJahr%1").arg(i + 1));
        // The item data "1" and "0" are the characters gib_auswahl() joins, so translating the
        // visible texts does not change the selection.
        fjahr_art[k]->addItem(tr("Meldung §52 EnWG"), QStringLiteral("1"));
        fjahr_art[k]->addItem(tr("aktuelle Daten"), QStringLiteral("0"));
        // Index 1 is "aktuelle Daten", so an untouched form gives "0" for each of the three years.
        fjahr_art[k]->setCurrentIndex(1);
        fjahr_texte[k]->setBuddy(fjahr_art[k]);
        werte_gitter->addWidget(fjahr_texte[k], i, 0);
        werte_gitter->addWidget(fjahr_art[k], i, 1);
    }
    gitter->addWidget(werte, 2, 0, 1, 3);

    fignoriere = new QCheckBox(tr("Abweichungen nach der Bearbeitungszeit der Störung ignorieren"), this);
    fignoriere->setObjectName(QStringLiteral("chkIgnoriere"));
    gitter->addWidget(fignoriere, 3, 0, 1, 3);

    auto* datei_text = new QLabel(tr("Ausgabedatei:"), this);
    fdatei = new QLineEdit(this);
    fdatei->setObjectName(QStringLiteral("eAusgabedatei"));
    fdatei->setMinimumWidth(420);
    fdatei->setText(QDir(gib_bna_ausgabeordner()).filePath(QStringLiteral("BNetzA_Kennzahlen.xlsx")));
    datei_text->setBuddy(fdatei);
    fdatei_knopf = new QPushButton(tr("..."), this);
    fdatei_knopf->setObjectName(QStringLiteral("btnAusgabedatei"));
    gitter->addWidget(datei_text, 4, 0);
    gitter->addWidget(fdatei, 4, 1);
    gitter->addWidget(fdatei_knopf, 4, 2);

    auto* knoepfe = new QHBoxLayout;
    ferzeugen = new QPushButton(tr("Erzeugen"), this);
    ferzeugen->setObjectName(QStringLiteral("btnErzeugen"));
    ferzeugen->setDefault(true);
    fschliessen = new QPushButton(tr("Schließen"), this);
    fschliessen->setObjectName(QStringLiteral("btnSchliessen"));
    knoepfe->addStretch();
    knoepfe->addWidget(ferzeugen);
    knoepfe->addWidget(fschliessen);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(gitter);
    haupt->addLayout(knoepfe);

    connect(fstartjahr, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { aktualisiere_jahre(); });
    connect(fdatei_knopf, &QPushButton::clicked, this, [this] { waehle_datei(); });
    connect(ferzeugen, &QPushButton::clicked, this, [this] { erzeuge(); });
    connect(fschliessen, &QPushButton::clicked, this, &QDialog::reject);
    // setValue() above ran before the signal was connected, so the year labels are still empty and
    // need this first call.
    aktualisiere_jahre();
}

CBNAExcelDialog::~CBNAExcelDialog() = default;

// Labels the three rows with consecutive years: a start year of 2022 gives 2022, 2023 and 2024.
// The spin box limits only the start year, so 2099 leads to 2101.
void CBNAExcelDialog::aktualisiere_jahre()
{
    for (int i = 0; i < 3; ++i)
        fjahr_texte[static_cast<size_t>(i)]->setText(tr("Jahr %1:").arg(fstartjahr->value() + i));
}

void CBNAExcelDialog::waehle_datei()
{
    // An empty field opens the file choice in the output folder. Cancelling returns an empty name
    // and leaves the field as it was.
    const QString start = fdatei->text().isEmpty() ? QString(gib_bna_ausgabeordner()) : fdatei->text();
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Ausgabedatei auswählen"), start, tr("Excel-Mappe (*.xlsx)"));
    if (!name.isEmpty()) fdatei->setText(name);
}

CQString CBNAExcelDialog::gib_netzschluessel() const { return CQString(fnetz->currentText().trimmed()); }

int CBNAExcelDialog::gib_startjahr() const { return fstartjahr->value(); }

CQString CBNAExcelDialog::gib_auswahl() const
{
    // The positions are fixed. Reported values for the first year, current ones for the other two
    // and the ignore option on give "1" + "0" + "0" + "000" + "1" = "1000001".
    QString auswahl;
    for (const QComboBox* art : fjahr_art) auswahl += art->currentData().toString();
    auswahl += QStringLiteral("000");
    auswahl += fignoriere->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return CQString(auswahl);
}

CQString CBNAExcelDialog::gib_ausgabedatei() const { return CQString(fdatei->text().trimmed()); }

bool CBNAExcelDialog::erzeuge()
{
    // Only the first gap is reported, the network before the file. The job is not created until
    // both are given.
    QString fehlt;
    if (gib_netzschluessel().isEmpty())
        fehlt = tr("Bitte ein Netz angeben.");
    else if (gib_ausgabedatei().isEmpty())
        fehlt = tr("Bitte eine Ausgabedatei angeben.");
    if (!fehlt.isEmpty()) {
        QMessageBox::warning(this, gib_programmname(), fehlt);
        return false;
    }
    auto* job = new CWorkThread(this, CQString());
    job->setze_parameter(gib_startjahr(), gib_ausgabedatei(), gib_netzschluessel(), gib_auswahl());
    job->starte(2);
    job->exec();
    // True says that the job was run, not that it succeeded; errors appear in its log.
    return true;
}

CBNAExcelDialog* oeffne_bna_exceldialog()
{
    // The QPointer becomes null when the dialog is deleted, for example with its parent, and the
    // next call then builds a new one. Closing only hides the dialog, so its input is still there
    // when it is opened again.
    static QPointer<CBNAExcelDialog> dialog;
    if (!dialog) dialog = new CBNAExcelDialog(gib_hauptwidget());
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog.data();
}

void erzeuge_bna_excelausgabe(CCBaseLog* dialog, int jahr, const CQString& ausgabe, const CQString& netz,
                              const CQString& auswahl)
{
    // The log stays open for reading, also after success.
    dialog->setze_offen_halten();
    protokolliere_meldung(E_INFO, nullptr, CQString("erzeuge_bna_excelausgabe"),
                          CQString(QObject::tr("Erzeuge Excelausgabe für Erfassungsjahr %1 in %2").arg(jahr).arg(ausgabe)),
                          dialog);
    const QString name = gib_bna_excelvorlage_2023();
    // When the search finds no template, the bare file name is passed on and bna_excel_2023() has
    // to deal with it.
    QString vorlage = suche_support_datei(name, true, false);
    if (vorlage.isEmpty()) vorlage = name;
    try {
        const CQString ergebnis = bna_excel_2023(dialog, CQString(vorlage), ausgabe, jahr, netz, auswahl);
        // An empty result means that there is nothing to report; other text is logged as an error.
        // Exceptions end in the log too and do not reach the caller.
        if (!ergebnis.isEmpty()) protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("BNAExcel"), ergebnis, dialog);
    } catch (...) {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("BNAExcel"),
                              CQString(QObject::tr("Fehler beim Erzeugen der Excel-Datenerhebung")), dialog);
    }
}

/*
 * Lets the user choose the target file and sheet name for an Excel export or import or, in job
 * mode, a job file with sheet and evaluation name. The constructor builds the form and loads the
 * saved values of the sector; the setters and the two mode switches then adapt it before it is
 * shown. Choosing a file only changes the dialog's own state, while OK checks the entries and
 * writes them to the sector's settings. A separate function at the end picks a CSV file without
 * the form.
 */
#include "evaluations/cexceldialog.h"

#include "evaluations/auto/auswertungseinstellungen.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// The sector in modus and the entry name in art together select one setting.
CQString lies(const CQString& modus, const char* art) { return lies_auswertungseinstellung(modus, art); }

void schreibe(const CQString& wert, const CQString& modus, const char* art)
{
    schreibe_auswertungseinstellung(wert, modus, art);
}

QString tr_d(const char* text) { return QCoreApplication::translate("CExcelDialog", text); }

// The form's texts have a translation context of their own, apart from the message boxes above; a
// text moved from one to the other loses its translation.
QString tr_f(const char* text) { return QCoreApplication::translate("exceldialog", text); }

// Box with "Ja" and "Nein" ("Nein" default and escape); true only for "Ja".
bool frage_ja(QWidget* eltern, QMessageBox::Icon icon, const QString& titel, const QString& text)
{
    QMessageBox box(icon, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(tr_d("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(tr_d("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

void melde_export(QWidget* eltern, const QString& text)
{
    QMessageBox box(QMessageBox::Information, tr_d("Export"), text, QMessageBox::NoButton, eltern);
    QPushButton* ok = box.addButton(tr_d("Ok"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

// A relative path is completed from the current directory. The OK check relies on this to
// recognise a path without a directory.
QString gib_absolut(const QString& pfad) { return QDir(pfad).absolutePath(); }

}  // namespace

void exceldialog::setupUi(QDialog* dialog)
{
    // A name the dialog already has is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("exceldialog"));
    dialog->resize(597, 134);
    QFont fett;
    fett.setBold(true);
    fett.setWeight(75);

    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    // Created without a parent; it comes under the dialog when it is added to the outer layout
    // below.
    gridLayout1 = new QGridLayout;
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);

    textLabelExcelBook = new QLabel(dialog);
    textLabelExcelBook->setObjectName(QStringLiteral("textLabelExcelBook"));
    textLabelExcelBook->setFont(fett);
    textLabelExcelBook->setWordWrap(false);
    gridLayout1->addWidget(textLabelExcelBook, 0, 0);

    textExcelBook = new QLabel(dialog);
    textExcelBook->setObjectName(QStringLiteral("textExcelBook"));
    textExcelBook->setFrameShape(QFrame::Box);
    textExcelBook->setFrameShadow(QFrame::Raised);
    textExcelBook->setWordWrap(false);
    // A path is shown as it is, never as markup.
    textExcelBook->setTextFormat(Qt::PlainText);
    gridLayout1->addWidget(textExcelBook, 0, 1);

    pushButtonAendern = new QPushButton(dialog);
    pushButtonAendern->setObjectName(QStringLiteral("pushButtonAendern"));
    gridLayout1->addWidget(pushButtonAendern, 0, 2);

    textLabelAwname = new QLabel(dialog);
    textLabelAwname->setObjectName(QStringLiteral("textLabelAwname"));
    textLabelAwname->setFont(fett);
    textLabelAwname->setWordWrap(false);
    gridLayout1->addWidget(textLabelAwname, 1, 0);

    lineAwname = new QLineEdit(dialog);
    lineAwname->setObjectName(QStringLiteral("lineAwname"));
    gridLayout1->addWidget(lineAwname, 1, 1);

    textLabelExcelLeaf = new QLabel(dialog);
    textLabelExcelLeaf->setObjectName(QStringLiteral("textLabelExcelLeaf"));
    textLabelExcelLeaf->setFont(fett);
    textLabelExcelLeaf->setWordWrap(false);
    gridLayout1->addWidget(textLabelExcelLeaf, 2, 0);

    lineExcelLeaf = new QLineEdit(dialog);
    lineExcelLeaf->setObjectName(QStringLiteral("lineExcelLeaf"));
    gridLayout1->addWidget(lineExcelLeaf, 2, 1);

    gridLayout->addLayout(gridLayout1, 0, 0, 1, 3);

    // Takes up the spare width, which keeps both buttons at the right edge.
    spacer = new QSpacerItem(390, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer, 1, 0);

    pushButtonOK = new QPushButton(dialog);
    pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
    gridLayout->addWidget(pushButtonOK, 1, 1);

    pushButtonCancel = new QPushButton(dialog);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    gridLayout->addWidget(pushButtonCancel, 1, 2);

    // Has to come last, since it writes to the widgets created above.
    retranslateUi(dialog);
}

void exceldialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_f("Dateiauswahl für Excel Export"));
    textLabelExcelBook->setText(tr_f("Excel Datei:"));
    // The texts in angle brackets are placeholders that the constructor or setze_jobmodus
    // replaces. Calling this method again later would put them back over the shown file and the
    // user's input.
    textExcelBook->setText(tr_f("<Name der Excel Datei>"));
    textExcelBook->setToolTip(tr_f("Name der Excel Datei"));
    pushButtonAendern->setText(tr_f("Ändern"));
    pushButtonAendern->setToolTip(tr_f("Auswählen einer anderen Excel Datei"));
    textLabelAwname->setText(tr_f("Name Auswertung:"));
    lineAwname->setText(tr_f("<Name der Auswertung>"));
    lineAwname->setToolTip(tr_f("Name der Auswertung"));
    textLabelExcelLeaf->setText(tr_f("Blattname:"));
    lineExcelLeaf->setText(tr_f("<Name des Excel Blattes>"));
    lineExcelLeaf->setToolTip(tr_f("Name des Excel Blattes"));
    pushButtonOK->setText(tr_f("Ok"));
    pushButtonOK->setToolTip(tr_f("Änderungen übernehmen, dann Fenster schliessen"));
    pushButtonCancel->setText(tr_f("Abbrechen"));
}

CExcelDialog::CExcelDialog(QWidget* parent, const CQString& name, bool, Qt::WindowFlags fl, const CQString& modus)
    : CDialog(parent, name, fl)
{
    // Creates the widgets, so it must precede every access to them below.
    setupUi(this);
    // Lower case makes different spellings of a sector share the same settings.
    fmodus = CQString(modus.toLower());
    fexceldatei = gib_excelbook_einstellung(fmodus);
    fblattname = gib_excelsheet_einstellung(fmodus);
    textExcelBook->setText(fexceldatei);
    lineExcelLeaf->setText(fblattname);
    // The evaluation name is asked for only in job mode, where setze_jobmodus shows this row
    // again.
    textLabelAwname->hide();
    lineAwname->hide();
    connect(pushButtonAendern, &QPushButton::clicked, this, &CExcelDialog::pushButtonAendern_slot);
    connect(pushButtonOK, &QPushButton::clicked, this, &CExcelDialog::pushButtonOK_slot);
    connect(pushButtonCancel, &QPushButton::clicked, this, &CExcelDialog::pushButtonCancel_slot);
}

CExcelDialog::~CExcelDialog() = default;

// The four setters only store the value and leave the form as it is. Call setze_jobmodus
// afterwards to bring the values into the fields; otherwise the shown file can differ from the one
// OK saves.
void CExcelDialog::setze_exceldatei(CQString datei) { fexceldatei = std::move(datei); }

void CExcelDialog::setze_blattname(CQString blatt) { fblattname = std::move(blatt); }

void CExcelDialog::setze_jobdatei(CQString datei) { fjobdatei = std::move(datei); }

void CExcelDialog::setze_auswertungsname(CQString name) { fauswertungsname = std::move(name); }

void CExcelDialog::setze_importmodus(const bool& import)
{
    fimportmodus = import;
    if (import) {
        // An existing file is expected for an import, so OK must not ask about overwriting it.
        fdatei_gewaehlt = true;
        setWindowTitle(tr("Dateiauswahl für Excel Import"));
    } else {
        setWindowTitle(tr("Dateiauswahl für Excel Export"));
    }
}

bool CExcelDialog::setze_jobmodus(const bool& job)
{
    // Both mode switches can set the window title, so the later call decides it. The sheet name is
    // refreshed in either mode, and the result is true in both.
    fjobmodus = job;
    lineExcelLeaf->setText(fblattname);
    if (job) {
        setWindowTitle(tr("Beschreibung der Auswertung"));
        textLabelAwname->show();
        lineAwname->show();
        textLabelExcelBook->setText(tr("Auswertejob:"));
        textExcelBook->setToolTip(tr("Name der Auswertejobdatei"));
        textExcelBook->setText(fjobdatei);
        lineAwname->setText(fauswertungsname);
    } else {
        textExcelBook->setText(fexceldatei);
    }
    return true;
}

void CExcelDialog::pushButtonAendern_slot()
{
    // Job mode takes precedence over import mode, here as well as in the choice of file dialog
    // below.
    const QString titel = fjobmodus ? tr("Dateiname für Jobdatei vorgeben") : tr("Dateiname für Exceldatei vorgeben");
    const QString excelfilter = tr("Excel Datei (*.xls *.xlsx)");
    QString datei;
    if (fjobmodus)
        datei = QFileDialog::getSaveFileName(this, titel, fjobdatei, tr("Job Datei (*.inf)"));
    else if (fimportmodus)
        datei = QFileDialog::getOpenFileName(this, titel, fexceldatei, excelfilter);
    else
        datei = QFileDialog::getSaveFileName(this, titel, fexceldatei, excelfilter);
    // Cancelling the file dialog leaves the previous choice untouched.
    if (datei.isEmpty()) return;
    datei = gib_absolut(datei);
    // The ending is compared in lower case but added to the original spelling: "Liste.XLSX" stays,
    // "Liste" becomes "Liste.xls" and "Liste.txt" becomes "Liste.txt.xls".
    const QString klein = datei.toLower();
    if (fjobmodus) {
        if (!klein.endsWith(QLatin1String(".inf"))) datei += QLatin1String(".inf");
    } else if (!klein.endsWith(QLatin1String(".xls")) && !klein.endsWith(QLatin1String(".xlsx"))) {
        datei += QLatin1String(".xls");
    }
    // Asked after the ending has been added, because the file dialog only knew the name as typed.
    // Importing changes no file, so no question is needed there.
    if (QFileInfo::exists(datei) && !fimportmodus) {
        QString text = tr("Die Datei %1 ist bereits vorhanden !").arg(datei) + QLatin1Char('\n');
        if (fjobmodus)
            text += tr("Datei wird überschieben !");
        else
            text += tr("Tabellenblatt wird überschieben !") + QLatin1Char('\n') + tr("(falls vorhanden)");
        // "Nein" keeps the earlier file, both in the field and in the member.
        if (!frage_ja(this, QMessageBox::Question, gib_programmname(), text)) return;
    }
    textExcelBook->setText(datei);
    if (fjobmodus)
        fjobdatei = CQString(datei);
    else
        fexceldatei = CQString(datei);
    // The user has now agreed to this file, so OK doesn't ask a second time.
    fdatei_gewaehlt = true;
}

// Ends with 0 and writes no settings; OK ends with 1.
void CExcelDialog::pushButtonCancel_slot() { done(0); }

void CExcelDialog::pushButtonOK_slot()
{
    // The checks look at the text shown, whereas the value saved further down comes from fjobdatei
    // or fexceldatei. Field and member therefore have to agree.
    const QString gezeigt = textExcelBook->text();
    const QString art = fjobmodus ? tr("Job") : tr("Excel");
    QString fehler;
    if (gezeigt.isEmpty()) {
        fehler = tr("Sie müssen einen Dateinamen für die") + QLatin1Char(' ') + art + QLatin1Char(' ') +
                 tr("Datei angeben !");
    } else {
        const QString absolut = gib_absolut(gezeigt);
        qDebug().noquote() << QStringLiteral("Pfadname Datei:%1 (%2) = %3 (%4)")
                                  .arg(absolut)
                                  .arg(absolut.size())
                                  .arg(gezeigt)
                                  .arg(gezeigt.size());
        // A path that grows when made absolute was relative. With "C:/Daten" as current directory,
        // "liste.xls" has 9 characters and "C:/Daten/liste.xls" has 18, so it is refused; a full
        // path doesn't get longer.
        if (absolut.size() > gezeigt.size())
            fehler = tr("Die Angabe für die ") + art + tr(" Datei  muss einen Verzeichnispfad enthalten !");
    }
    if (!fehler.isEmpty()) {
        melde_export(this, fehler);
        return;
    }
    fblattname = CQString(lineExcelLeaf->text());
    if (fblattname.isEmpty()) {
        melde_export(this, tr("Sie müssen einen Namen für das Excel Blatt angeben !"));
        return;
    }
    // Excel's limit for sheet names: 31 characters pass, 32 are refused.
    if (fblattname.size() > 31) {
        melde_export(this, tr("Achtung: In Office 2007 darf der Blattname maximal 31 Zeichen aufweisen!"));
        return;
    }
    // Saved before the remaining checks, so the sheet name stays stored even if the user answers a
    // later question with "Nein" and the dialog remains open.
    setze_excelsheet_einstellung(fblattname, fmodus);
    if (fjobmodus) {
        fauswertungsname = CQString(lineAwname->text());
        if (fauswertungsname.isEmpty()) {
            melde_export(this, tr("Sie müssen einen Namen für die Auswertung angeben !"));
            return;
        }
        setze_auswname_einstellung(fauswertungsname, fmodus);
        // The question comes only for a file taken over from a setter; one picked with the change
        // button was confirmed there.
        if (QFileInfo::exists(fjobdatei) && !fdatei_gewaehlt &&
            !frage_ja(this, QMessageBox::Information, tr("Export"),
                      tr("Die Datei %1 ist bereits vorhanden !").arg(fjobdatei) + QLatin1Char('\n') +
                          tr("Datei wird modifiziert !")))
            return;
        setze_auswjob_einstellung(fjobdatei, fmodus);
    } else {
        // Same rule as for the job file, here for a path loaded from the settings or set by a
        // caller. In import mode fdatei_gewaehlt is already true, so the question doesn't appear.
        if (QFileInfo::exists(fexceldatei) && !fdatei_gewaehlt &&
            !frage_ja(this, QMessageBox::Information, tr("Export"),
                      tr("Die Datei %1 ist bereits vorhanden !").arg(fexceldatei) + QLatin1Char('\n') +
                          tr("Tabellenblatt wird überschrieben !") + QLatin1Char('\n') + tr("(falls vorhanden)")))
            return;
        setze_excelbook_einstellung(fexceldatei, fmodus);
    }
    // Reached only when all checks have passed and the file is stored.
    done(1);
}

// These accessors pass modus on as given, while the dialog and waehle_csvdatei put it in lower
// case first. The value read here is the one waehle_csvdatei saves.
CQString CExcelDialog::gib_csvdatei_einstellung(const CQString& modus) { return lies(modus, "CsvDatei"); }

CQString CExcelDialog::gib_auswjob_einstellung(const CQString& modus) { return lies(modus, "AuswJob"); }

void CExcelDialog::setze_auswjob_einstellung(const CQString& wert, const CQString& modus)
{
    schreibe(wert, modus, "AuswJob");
}

CQString CExcelDialog::gib_excelbook_einstellung(const CQString& modus) { return lies(modus, "ExcelBook"); }

void CExcelDialog::setze_excelbook_einstellung(const CQString& wert, const CQString& modus)
{
    schreibe(wert, modus, "ExcelBook");
}

CQString CExcelDialog::gib_excelsheet_einstellung(const CQString& modus) { return lies(modus, "ExcelSheet"); }

void CExcelDialog::setze_excelsheet_einstellung(const CQString& wert, const CQString& modus)
{
    schreibe(wert, modus, "ExcelSheet");
}

// The dialog saves this name in job mode but doesn't load it itself; a caller who wants it offered
// again passes it to setze_auswertungsname.
CQString CExcelDialog::gib_auswname_einstellung(const CQString& modus) { return lies(modus, "AuswName"); }

void CExcelDialog::setze_auswname_einstellung(const CQString& wert, const CQString& modus)
{
    schreibe(wert, modus, "AuswName");
}

CQString CExcelDialog::waehle_csvdatei(const bool& oeffnen, const CQString& start, const CQString& modus)
{
    const CQString sektor(modus.toLower());
    const QString titel = tr("Dateiname für CSV-Datei vorgeben");
    const QString filter = tr("CSV Datei (*.csv)");
    QString datei = oeffnen ? QFileDialog::getOpenFileName(gib_hauptwidget(), titel, start, filter)
                            : QFileDialog::getSaveFileName(gib_hauptwidget(), titel, start, filter);
    // An empty result means that the user cancelled or refused to overwrite; the saved setting
    // then stays as it was.
    if (datei.isEmpty()) return CQString();
    datei = gib_absolut(datei);
    if (!datei.toLower().endsWith(QLatin1String(".csv"))) {
        datei += QLatin1String(".csv");
        // Needed only when the ending was added: for "export" the file dialog couldn't ask about
        // "export.csv", while a name typed in full has already been confirmed there. Opening a
        // file needs no question.
        if (!oeffnen && QFileInfo::exists(datei) &&
            !frage_ja(gib_hauptwidget(), QMessageBox::Question, gib_programmname(),
                      tr("Die Datei %1 ist bereits vorhanden !").arg(datei) + QLatin1Char('\n') +
                          tr("Datei wird überschieben !")))
            return CQString();
    }
    // Only an accepted choice is remembered, under the lower-case sector and with its full path.
    schreibe(CQString(datei), sektor, "CsvDatei");
    return CQString(datei);
}

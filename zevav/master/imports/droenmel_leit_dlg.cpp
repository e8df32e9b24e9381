#include "zevav/master/imports/droenmel_leit_dlg.h"

#include "zevav/app/modul_leitsystem.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/master/imports/droenmel_leitsystem.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

namespace {

QString tr_dlg(const char* text) { return QCoreApplication::translate("Cdroenmel_leit_dlg", text); }

QDir leitsystem_verzeichnis() { return QDir(QString(gib_leitsystem_verzeichnis())); }

void melde_fatal(const char* text, int zeile)
{
    CQCat::gib_instanz()->fatal(CQString(QStringLiteral("%1\t\tline:%2").arg(QLatin1String(text)).arg(zeile)));
}

}  // namespace

void Ui_droenmel_leit::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_droenmel_leit"));
    dialog->resize(404, 167);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    QFont schrift;
    schrift.setPointSize(12);
    schrift.setBold(true);

    fstoerungnrLabel = new QLabel(dialog);
    fstoerungnrLabel->setObjectName(QStringLiteral("fstoerungnrLabel"));
    fstoerungnrLabel->setFont(schrift);
    gridLayout->addWidget(fstoerungnrLabel, 0, 0);

    fstoerungsnmrEdit = new CLineEdit(dialog, CQString("fstoerungsnmrEdit"));
    fstoerungsnmrEdit->setObjectName(QStringLiteral("fstoerungsnmrEdit"));
    fstoerungsnmrEdit->setFont(schrift);
    fstoerungsnmrEdit->setEnabled(false);
    fstoerungsnmrEdit->setReadOnly(true);
    gridLayout->addWidget(fstoerungsnmrEdit, 0, 1, 1, 2);

    gridLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    fstatustext = new QLabel(dialog);
    fstatustext->setObjectName(QStringLiteral("fstatustext"));
    fstatustext->setFont(schrift);
    fstatustext->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(fstatustext, 2, 0, 1, 3);

    pushButtonOk = new QPushButton(dialog);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setFont(schrift);
    gridLayout->addWidget(pushButtonOk, 3, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 2);
    gridLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 1);

    pushButtonQuit = new QPushButton(dialog);
    pushButtonQuit->setObjectName(QStringLiteral("pushButtonQuit"));
    pushButtonQuit->setMaximumWidth(110);
    gridLayout->addWidget(pushButtonQuit, 5, 2);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 0, 1, 2);

    QWidget::setTabOrder(fstoerungsnmrEdit, pushButtonOk);
    QWidget::setTabOrder(pushButtonOk, pushButtonQuit);
    retranslateUi(dialog);
}

void Ui_droenmel_leit::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_droenmel_leit", text); };
    dialog->setWindowTitle(tr("Datenabgleich mit Leitsystem"));
    fstoerungnrLabel->setText(tr("Störungsnummer"));
    fstatustext->setText(tr("statustext"));
    pushButtonOk->setText(tr("Datenübernahme"));
    pushButtonOk->setToolTip(tr("Daten zur Störung aus dem Leitsystem übernehmen"));
    pushButtonQuit->setText(tr("Abbrechen"));
    pushButtonQuit->setToolTip(tr("Funktion abbrechen, Störung wird gelöscht"));
}

// ---- the dialog ----

Cdroenmel_leit_dlg::Cdroenmel_leit_dlg(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    ui_droenmel_leit.setupUi(this);
    connect(ui_droenmel_leit.pushButtonOk, SIGNAL(clicked()), this, SLOT(pushButtonOk_slot()));
    connect(ui_droenmel_leit.pushButtonQuit, SIGNAL(clicked()), this, SLOT(pushButtonQuit_slot()));
    ui_droenmel_leit.fstatustext->hide();
    ftimer = new QTimer(this);
    ftimer->setSingleShot(true);
    connect(ftimer, SIGNAL(timeout()), this, SLOT(slot_ist_thread_beendet()));
    setze_abgleich_status(ABGLEICH_LAEUFT);
}

Cdroenmel_leit_dlg::~Cdroenmel_leit_dlg()
{
    if (ftimer) {
        disconnect(ftimer, nullptr, this, nullptr);
        delete ftimer;
        ftimer = nullptr;
    }
    // A worker still running keeps the fault; it is waited for.
    if (fthread) {
        fthread->wait();
        delete fthread;
        fthread = nullptr;
    }
    if (fuebernommen || !fdlg_stoerung) return;
    if (fangelegt) {
        const CQString fehler = CImport::o2_client_SchreibeStoerung(*fdlg_stoerung, false, -1, true);
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(CQString(fehler + QStringLiteral(" ~Cdroenmel_leit_dlg::Fehler beim Schreiben in DB")));
            zeige_protokollfenster();
            CQMessageBox::critical(this, CQString(tr_dlg("Fehler beim Schreiben in DB")), fehler);
        }
        const CQString loeschfehler = CImport::loescheStoerung(*fdlg_stoerung, true);
        if (!loeschfehler.isEmpty()) {
            CQMessageBox::critical(this, CQString(tr_dlg("Fehler beim Löschen der Störung aus DB")), loeschfehler);
            CQCat::gib_instanz()->error(CQString(tr_dlg("Fehler beim Löschen der Störung '%1' aus DB:\n %2")
                                                     .arg(fdlg_stoerung->gib_schluessel_text(), loeschfehler)));
        }
    }
    if (gib_abgleich_stoerung() == fdlg_stoerung) setze_abgleich_stoerung(nullptr);
    if (fstoerung_freigeben) delete fdlg_stoerung;
    fdlg_stoerung = nullptr;
}

void Cdroenmel_leit_dlg::load_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        melde_fatal("Cdroenmel_leit_dlg: astoerung == NULL ", __LINE__);
        return;
    }
    fdlg_stoerung = astoerung;
    setze_abgleich_stoerung(astoerung);
    ui_droenmel_leit.fstoerungsnmrEdit->setze_text(astoerung->gib_o());
    const CQString fehler = CImport::o2_client_neueStoerung(*astoerung);
    if (fehler.isEmpty()) {
        fangelegt = true;
        return;
    }
    CQCat::gib_instanz()->error(fehler);
    CQMessageBox::critical(this, gib_programmname(),
                           CQString(tr_dlg("Störung %1 kann NICHT in Datenbank angelegt werden:\n %2")
                                        .arg(astoerung->gib_schluessel_text(), fehler)));
    fabgesagt = true;
}

int Cdroenmel_leit_dlg::exec()
{
    if (fabgesagt) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return CDialog::exec();
}

void Cdroenmel_leit_dlg::reject()
{
    // No cancelling while the worker runs.
    if (fthread) return;
    pushButtonQuit_slot();
}

void Cdroenmel_leit_dlg::pushButtonOk_slot()
{
    if (fthread) return;
    starte_abgleich();
}

void Cdroenmel_leit_dlg::starte_abgleich()
{
    // The setting gets its default here, not on the worker.
    leitsystem_verzeichnis();
    ui_droenmel_leit.pushButtonOk->hide();
    ui_droenmel_leit.pushButtonQuit->hide();
    fthread = new CdroenmelThread(this);
    setze_wartecursor(true);
    fthread->start(QThread::InheritPriority);
    ftimer->start(200);
}

void Cdroenmel_leit_dlg::slot_ist_thread_beendet()
{
    if (!fthread) return;
    if (!fthread->isFinished()) {
        ftimer->start(200);
        return;
    }
    fthread->wait();
    delete fthread;
    fthread = nullptr;
    werte_ergebnis_aus();
}

void Cdroenmel_leit_dlg::setze_zurueck(bool abbrechen)
{
    zeige_statusmeldung(CQString(), 99999999);
    setze_wartecursor(false);
    ui_droenmel_leit.fstatustext->hide();
    ui_droenmel_leit.pushButtonOk->show();
    ui_droenmel_leit.pushButtonQuit->show();
    if (abbrechen) pushButtonQuit_slot();
}

void Cdroenmel_leit_dlg::pushButtonQuit_slot()
{
    if (fthread) return;
    zeige_statusmeldung(CQString(), 99999999);
    setze_wartecursor(false);
    fuebernommen = false;
    done(QDialog::Rejected);
}

void Cdroenmel_leit_dlg::datenuebernahme_alt(CStoerung* astoerung)
{
    if (!astoerung) return;
    const CQString titel(tr_dlg("Datenübernahme Leitsystem (alt)"));
    const QDir verzeichnis = leitsystem_verzeichnis();
    const int code = suche_leitsystem_datei(*astoerung, verzeichnis);
    QWidget* eltern = gib_hauptwidget();
    switch (code) {
    case ABGLEICH_NICHT_LESBAR:
        CQMessageBox::critical(eltern, titel,
                               CQString(tr_dlg("Verzeichnis mit Störungsdaten aus Leitsystem '%1' ist nicht lesebar !")
                                            .arg(verzeichnis.absolutePath())));
        break;
    case ABGLEICH_KEINE_DATEIEN:
        CQMessageBox::information(eltern, titel, CQString(tr_dlg("Keine Dateien mit Störungsdaten gefunden !")));
        break;
    case ABGLEICH_FEHLER:
        CQMessageBox::critical(eltern, titel,
                               CQString(tr_dlg("Störungsimport aus Datei '%1' fehlgeschlagen:\n").arg(gib_abgleich_datei())
                                        + gib_abgleich_fehler()));
        break;
    case ABGLEICH_NICHT_GEFUNDEN:
        CQMessageBox::information(eltern, titel, CQString(tr_dlg("Keine Daten fuer Stoerung gefunden !")));
        break;
    default:
        break;
    }
}

// ---- the dialog shown ----

Cdroenmel_leit_Thread::Cdroenmel_leit_Thread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : Cdroenmel_leit_dlg(eltern, name, flags)
{
}

void Cdroenmel_leit_Thread::load_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        melde_fatal("load_stoerung: astoerung == NULL ", __LINE__);
        return;
    }
    fstoerung = astoerung;
    Cdroenmel_leit_dlg::load_stoerung(astoerung);
}

void Cdroenmel_leit_Thread::werte_ergebnis_aus()
{
    setze_wartecursor(false);
    QWidget* eltern = gib_hauptwidget();
    const CQString titel(tr_dlg("Störungsdaten"));
    const QString pfad = leitsystem_verzeichnis().absolutePath();
    switch (gib_abgleich_status()) {
    case ABGLEICH_NICHT_LESBAR:
        CQMessageBox::critical(
            eltern, titel,
            CQString(tr_dlg("Verzeichnis mit Störungsdaten aus Leitsystem '%1' ist nicht lesebar !").arg(pfad)));
        setze_zurueck(true);
        break;
    case ABGLEICH_KEINE_DATEIEN:
        CQMessageBox::information(
            eltern, titel,
            CQString(tr_dlg("Keine Dateien im Verzeichnis mit Störungsdaten aus Leitsystem '%1' gefunden !").arg(pfad)));
        setze_zurueck(false);
        break;
    case ABGLEICH_NICHT_GEFUNDEN:
        CQMessageBox::information(
            eltern, titel,
            CQString(tr_dlg("Noch keine Leitsystemdaten für Störung '%1' vorhanden !").arg(fstoerung ? fstoerung->gib_o() : CQString())));
        setze_zurueck(false);
        break;
    case ABGLEICH_GELESEN:
        fuebernommen = true;
        done(QDialog::Accepted);
        break;
    case ABGLEICH_FEHLER:
        CQMessageBox::critical(eltern, CQString(tr_dlg("Fehler bei Störungimport")),
                               CQString(tr_dlg("Störungsimport aus Datei '%1' fehlgeschlagen:\n").arg(gib_abgleich_datei())
                                        + gib_abgleich_fehler()));
        setze_zurueck(true);
        break;
    default:
        // The worker did not search (another customer version): the
        // buttons come back.
        setze_zurueck(false);
        break;
    }
}

// ---- the worker ----

CdroenmelThread::CdroenmelThread(Cdroenmel_leit_dlg* dialog) : fdialog(dialog) {}

void CdroenmelThread::run()
{
    if (gib_ovmisc_kundenversion() != 3) return;
    fuehre_abgleich_aus(fdialog);
}

void fuehre_abgleich_aus(Cdroenmel_leit_dlg*)
{
    setze_abgleich_status(ABGLEICH_LAEUFT);
    CStoerung* stoerung = gib_abgleich_stoerung();
    if (!stoerung) return;
    setze_abgleich_status(suche_leitsystem_datei(*stoerung, leitsystem_verzeichnis()));
}

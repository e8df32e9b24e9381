#include "fernwaerme/cfweinstellungen.h"

#include "fernwaerme/cfwdbsetting.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "sektor/sektor_anwenderbox.h"
#include "users/db/cbvdatabase.h"
#include "zevav/app/einstellungen_allgemein.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_einstellungen_FWallgemein", text); }
QString tr_dlg(const char* text) { return QCoreApplication::translate("CFWEinstellungen", text); }

SSektorAnwenderbox& kw() { return gib_fw_anwenderbox(); }

}  // namespace

void Ui_einstellungen_FWallgemein::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_einstellungen_FWallgemein"));
    seite->setWindowTitle(tr_form("Allgemein"));
    seite->resize(793, 430);
    seite->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    seite->setMaximumSize(32767, 32767);
    auto* gitter = new QGridLayout(seite);
    gitter->setObjectName(QStringLiteral("gridLayout_3"));
    gitter->setSpacing(gib_layout_abstand());
    gitter->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());

    buttonDatenuebernahme = new QGroupBox(tr_form("Datenübernahme  in Reiter Ereignis "), seite);
    buttonDatenuebernahme->setObjectName(QStringLiteral("buttonDatenuebernahme"));
    auto* gruppe = new QVBoxLayout(buttonDatenuebernahme);
    gruppe->setObjectName(QStringLiteral("vboxLayout"));
    gruppe->setSpacing(6);
    gruppe->setContentsMargins(11, 11, 11, 11);
    radioDatenuebernahme1 = new QRadioButton(tr_form("Daten vom Anrufer übenehmen"), buttonDatenuebernahme);
    radioDatenuebernahme1->setObjectName(QStringLiteral("radioDatenuebernahme1"));
    radioDatenuebernahme2 = new QRadioButton(tr_form("Daten vom Störungsort übernehmen"), buttonDatenuebernahme);
    radioDatenuebernahme2->setObjectName(QStringLiteral("radioDatenuebernahme2"));
    gruppe->addWidget(radioDatenuebernahme1);
    gruppe->addWidget(radioDatenuebernahme2);
    gitter->addWidget(buttonDatenuebernahme, 4, 0, 1, 2);
    gitter->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);

    lAnwender = new QLabel(tr_form("Anwender"), seite);
    lAnwender->setObjectName(QStringLiteral("lAnwender"));
    lAnwender->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    lAnwender->setMinimumSize(50, 0);
    eAnwender = new CComboBox(true, seite, CQString("eAnwender"));
    QSizePolicy politik(QSizePolicy::Minimum, QSizePolicy::Fixed);
    politik.setHorizontalStretch(1);
    eAnwender->setSizePolicy(politik);
    eAnwender->setDuplicatesEnabled(false);
    eAnwender->setToolTip(tr_form("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    gitter->addWidget(lAnwender, 6, 0);
    gitter->addWidget(eAnwender, 6, 1);

    auto* zeile = new QHBoxLayout();
    zeile->setObjectName(QStringLiteral("hboxLayout1"));
    zeile->setSpacing(6);
    dirpushButton = new QPushButton(tr_form("Arbeitsverzeichnis"), seite);
    dirpushButton->setObjectName(QStringLiteral("dirpushButton"));
    dirpushButton->setToolTip(tr_form("Wechsel des Arbeitsverzeichnisses"));
    dirpushButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    fdirtextLabel = new QLabel(tr_form("Arbeitsverzeichnis"), seite);
    fdirtextLabel->setObjectName(QStringLiteral("fdirtextLabel"));
    QSizePolicy label_politik(QSizePolicy::Minimum, QSizePolicy::Preferred);
    label_politik.setHorizontalStretch(1);
    fdirtextLabel->setSizePolicy(label_politik);
    zeile->addWidget(dirpushButton);
    zeile->addWidget(fdirtextLabel);
    gitter->addLayout(zeile, 7, 0, 1, 2);

    QWidget::setTabOrder(radioDatenuebernahme1, radioDatenuebernahme2);
    QWidget::setTabOrder(radioDatenuebernahme2, eAnwender);
    QWidget::setTabOrder(eAnwender, dirpushButton);
}

CFWEinstellungen::CFWEinstellungen(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CEinstellungen(eltern, name, flags)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("configure")));
    CSektorProgrammaenderung aenderung(kw());
    baue_sektorseiten(true);
    connect(gib_form().buttonOk, &QPushButton::clicked, this, &CFWEinstellungen::SlotExit);
    connect(gib_form().tabWidget, &QTabWidget::currentChanged, this, &CFWEinstellungen::SlotCurrentChanged);
}

CFWEinstellungen::~CFWEinstellungen() { entferne_sektorseiten(); }

void CFWEinstellungen::entferne_sektorseiten()
{
    vergiss_sektor_form(kw(), fui.get(), fui ? fui->eAnwender : nullptr);
    delete fformseite;
    fformseite = nullptr;
    entferne_sektor_reiter(gib_form().tabWidget, fdbseite);
    fdbsetting = nullptr;
    fui.reset();
}

void CFWEinstellungen::baue_sektorseiten(bool aufbauen)
{
    if (!aufbauen) {
        aktualisiere_anwendercombo();
        return;
    }
    // A build on a built dialog replaces the earlier pages.
    entferne_sektorseiten();
    fformseite = new QWidget();
    fui = std::make_unique<Ui_einstellungen_FWallgemein>();
    fui->setupUi(fformseite);
    kw().form = fui.get();
    QWidget* allgemein = gib_form().allgw;
    auto* gitter = qobject_cast<QGridLayout*>(allgemein->layout());
    if (!gitter)
        gitter = new QGridLayout(allgemein);
    gitter->setSpacing(gib_layout_abstand());
    gitter->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());
    gitter->addWidget(fformseite, 0, 0);

    kw().anwender = fui->eAnwender;
    lade_anwender_combo(false, fui->eAnwender);
    fui->fdirtextLabel->setText(gib_arbeitsverzeichnis_dir().absolutePath());
    (gib_sv_fernwaerme_datenuebername_vom_anrufer().gib_wert() == E_JA ? fui->radioDatenuebernahme1
                                                                       : fui->radioDatenuebernahme2)
        ->setChecked(true);
    connect(fui->eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(fui->eAnwender, &QComboBox::editTextChanged, this, [this](const QString&) { textbearbeiter_slot(); });
    connect(fui->dirpushButton, &QPushButton::released, this, &CFWEinstellungen::arbeitsverzeichnis_slot);

    fdbseite = new QWidget(gib_form().tabWidget);
    auto* db_gitter = new QGridLayout(fdbseite);
    fdbsetting = new CFWDbSetting(fdbseite, CQString("dbsetting"));
    fdbsetting->setObjectName(QStringLiteral("dbsetting"));
    db_gitter->addWidget(fdbsetting, 0, 0);
    gib_form().tabWidget->insertTab(1, fdbseite, tr_dlg("Datenbank"));

    aktualisiere_anwendercombo();
}

void CFWEinstellungen::aktualisiere_anwendercombo()
{
    if (!fui)
        return;
    CSektorProgrammaenderung aenderung(kw());
    setze_anwender_combobox(fui->eAnwender);
    fuelle_benutzer_combobox(0, fui->eAnwender, true, false, CQString());
}

bool CFWEinstellungen::uebernehme_sektorseiten()
{
    const bool vom_anrufer = fui && fui->radioDatenuebernahme1->isChecked();
    gib_sv_fernwaerme_datenuebername_vom_anrufer().setze_wert(vom_anrufer ? E_JA : E_NEIN);
    return fdbsetting ? fdbsetting->uebernehme_einstellungen() : true;
}

void CFWEinstellungen::waehle_reiter(int reiter)
{
    QWidget* seite = nullptr;
    if (reiter == 0)
        seite = gib_form().allgw;
    else if (reiter == 1)
        seite = fdbseite;
    if (!seite)
        return;
    const int index = gib_form().tabWidget->indexOf(seite);
    if (index < 0)
        return;
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Tab-Nr %1").arg(index)));
    gib_form().tabWidget->setCurrentIndex(index);
}

void CFWEinstellungen::SlotExit()
{
    if (uebernehme_sektorseiten())
        close();
}

void CFWEinstellungen::SlotCurrentChanged(int index)
{
    if (!fui || gib_form().tabWidget->widget(index) != gib_form().allgw)
        return;
    fui->eAnwender->setEditable(!mit_benutzerverwaltung());
    aktualisiere_anwendercombo();
}

// One set for the process: the dialog exists at most once.
SSektorAnwenderbox& gib_fw_anwenderbox()
{
    static SSektorAnwenderbox k;
    return k;
}

void CFWEinstellungen::bearbeiter_slot()
{
    const auto schalte = [this] {
        if (fdbsetting)
            fdbsetting->SlotDatabase();
    };
    waehle_sektor_bearbeiter(kw(), fui ? fui->eAnwender : nullptr, tr_dlg("Angabe für Anwender fehlt !"), ist_fw_datenbank_verbunden(),
                             schalte, ESektorNeuanmeldung::mit_benutzerdatenbank);
}

void CFWEinstellungen::textbearbeiter_slot()
{
    uebernimm_sektor_bearbeitertext(kw(), fui ? fui->eAnwender : nullptr);
}

void CFWEinstellungen::arbeitsverzeichnis_slot() { wechsle_arbeitsverzeichnis(); }

QDir CFWEinstellungen::gib_leitsystemdir() { return gib_sektor_leitsystemdir(gib_sv_fernwaerme_leitsystem()); }

/*
 * Builds the sewage settings dialog on top of the general settings form and handles its buttons
 * and fields. The constructor calls baue_seiten_auf, which places the sewage page on the general
 * page and inserts the database tab, and then connects the OK button and the tab change. The user
 * box eAnwender is known outside the dialog too, in the process-wide set behind kw() and as the
 * program's user box, so these pointers have to be withdrawn before the box is deleted. OK stores
 * the sewage page first and the database fields second, and closes the dialog when both accept.
 */
#include "abwasser/caweinstellungen.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/cawdbsetting.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "sektor/sektor_anwenderbox.h"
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

QString tr_form(const char* text) { return QCoreApplication::translate("ui_einstellungen_AWallgemein", text); }
QString tr_dlg(const char* text) { return QCoreApplication::translate("CAWEinstellungen", text); }

SSektorAnwenderbox& kw() { return gib_aw_anwenderbox(); }

}  // namespace

// The widgets get seite as parent, directly or through the group box, so Qt deletes them with the
// page. The struct holds plain pointers that dangle once the page is gone; that is why
// entferne_seiten resets fui together with the page.
void Ui_einstellungen_AWallgemein::setupUi(QWidget* seite)
{
    seite->setObjectName(QStringLiteral("ui_einstellungen_AWallgemein"));
    seite->setWindowTitle(tr_form("Allgemein"));
    auto* gitter = new QGridLayout(seite);

    auto* schema = new QHBoxLayout();
    lErfassschema = new QLabel(tr_form("Erfassungsschema"), seite);
    lErfassschema->setObjectName(QStringLiteral("lErfassschema"));
    cErfassschema = new CComboBox(seite, CQString("cErfassschema"));
    schema->addWidget(lErfassschema);
    schema->addWidget(cErfassschema);
    schema->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gitter->addLayout(schema, 0, 0, 1, 2);

    buttonDatenuebernahme = new QGroupBox(tr_form("Datenübernahme  in Reiter Ereignis "), seite);
    buttonDatenuebernahme->setObjectName(QStringLiteral("buttonDatenuebernahme"));
    auto* gruppe = new QVBoxLayout(buttonDatenuebernahme);
    radioDatenuebernahme1 = new QRadioButton(tr_form("Daten vom Anrufer übenehmen"), buttonDatenuebernahme);
    radioDatenuebernahme1->setObjectName(QStringLiteral("radioDatenuebernahme1"));
    radioDatenuebernahme2 = new QRadioButton(tr_form("Daten vom Störungsort übernehmen"), buttonDatenuebernahme);
    radioDatenuebernahme2->setObjectName(QStringLiteral("radioDatenuebernahme2"));
    gruppe->addWidget(radioDatenuebernahme1);
    gruppe->addWidget(radioDatenuebernahme2);
    gitter->addWidget(buttonDatenuebernahme, 1, 0, 1, 2);
    gitter->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    lAnwender = new QLabel(tr_form("Anwender"), seite);
    lAnwender->setObjectName(QStringLiteral("lAnwender"));
    eAnwender = new CComboBox(true, seite, CQString("eAnwender"));
    eAnwender->setDuplicatesEnabled(false);
    eAnwender->setToolTip(tr_form("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    gitter->addWidget(lAnwender, 3, 0);
    gitter->addWidget(eAnwender, 3, 1);

    dirpushButton = new QPushButton(tr_form("Arbeitsverzeichnis"), seite);
    dirpushButton->setObjectName(QStringLiteral("dirpushButton"));
    dirpushButton->setToolTip(tr_form("Wechsel des Arbeitsverzeichnisses"));
    fdirtextLabel = new QLabel(tr_form("Arbeitsverzeichnis"), seite);
    fdirtextLabel->setObjectName(QStringLiteral("fdirtextLabel"));
    gitter->addWidget(dirpushButton, 4, 0);
    gitter->addWidget(fdirtextLabel, 4, 1);

    QWidget::setTabOrder(cErfassschema, radioDatenuebernahme1);
    QWidget::setTabOrder(radioDatenuebernahme1, radioDatenuebernahme2);
    QWidget::setTabOrder(radioDatenuebernahme2, eAnwender);
    QWidget::setTabOrder(eAnwender, dirpushButton);
}

CAWEinstellungen::CAWEinstellungen(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CEinstellungen(eltern, name, flags)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("configure")));
    // Lives until the constructor returns, so it spans the whole first build of the pages.
    CSektorProgrammaenderung aenderung(kw());
    baue_seiten_auf(true);
    // Connected here and not in baue_seiten_auf, because the form's button and tab widget outlive
    // a rebuild: connecting there would run SlotExit twice per click after the second build. It
    // also comes after the build, so inserting the tab cannot call SlotCurrentChanged yet.
    connect(gib_form().buttonOk, &QPushButton::clicked, this, &CAWEinstellungen::SlotExit);
    connect(gib_form().tabWidget, &QTabWidget::currentChanged, this, &CAWEinstellungen::SlotCurrentChanged);
}

CAWEinstellungen::~CAWEinstellungen()
{
    // The set is shared by the process, so it is cleared only while it still points to this
    // dialog's form; another dialog may have entered its own by now. The form still exists here,
    // since members and child widgets are destroyed after this body.
    if (kw().form == fui.get()) {
        kw().form = nullptr;
        kw().anwender = nullptr;
    }
    if (fui && gib_anwender_combobox() == fui->eAnwender)
        setze_anwender_combobox(nullptr);
}

void CAWEinstellungen::entferne_seiten()
{
    // The shared set has to let go first, while the form and its user box still exist. Deleting
    // the page then removes its widgets and their connections, and fui goes last because its box
    // pointer is needed in this call. On the first build the pointers are null and the deletion
    // does nothing.
    vergiss_sektor_form(kw(), fui.get(), fui ? fui->eAnwender : nullptr);
    delete fformseite;
    fformseite = nullptr;
    entferne_sektor_reiter(gib_form().tabWidget, fdbseite);
    // The settings widget is a child of fdbseite, so its pointer is dropped together with the tab.
    fdbsetting = nullptr;
    fui.reset();
}

void CAWEinstellungen::baue_seiten_auf(bool erstmals)
{
    // A call with false leaves the existing pages untouched, or builds none if there are none.
    if (!erstmals)
        return;
    // A refresh of an existing dialog replaces the earlier build.
    entferne_seiten();
    kw().form = nullptr;
    fformseite = new QWidget();
    fui = std::make_unique<Ui_einstellungen_AWallgemein>();
    fui->setupUi(fformseite);
    kw().form = fui.get();
    QWidget* allgemein = gib_form().allgw;
    // A widget can have just one layout, so a rebuild reuses the one left on the general page
    // instead of creating a second. Adding fformseite to it also gives the page its parent.
    auto* gitter = qobject_cast<QGridLayout*>(allgemein->layout());
    if (!gitter)
        gitter = new QGridLayout(allgemein);
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
    gitter->addWidget(fformseite, 0, 0);

    kw().anwender = fui->eAnwender;
    // Filled before the signals are connected below, so text changes made by this call do not
    // reach textbearbeiter_slot. The filling at the end of this method runs with the connections
    // in place.
    lade_anwender_combo(false, fui->eAnwender);
    fui->eAnwender->setEnabled(true);
    fui->fdirtextLabel->setText(gib_arbeitsverzeichnis_dir().absolutePath());
    fui->lErfassschema->hide();
    fui->cErfassschema->hide();
    (gib_sv_abwasser_datenuebername_vom_anrufer().gib_wert() == E_JA ? fui->radioDatenuebernahme1
                                                                     : fui->radioDatenuebernahme2)
        ->setChecked(true);
    // The box is the sender, so these connections vanish with it when the page is rebuilt and
    // cannot pile up. QOverload picks the int version of the signal.
    connect(fui->eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(fui->eAnwender, &QComboBox::editTextChanged, this, [this](const QString&) { textbearbeiter_slot(); });
    connect(fui->dirpushButton, &QPushButton::released, this, &CAWEinstellungen::arbeitsverzeichnis_slot);

    fdbseite = new QWidget(gib_form().tabWidget);
    auto* db_gitter = new QGridLayout(fdbseite);
    fdbsetting = new CAWDbSetting(fdbseite, CQString("dbsetting"));
    fdbsetting->setObjectName(QStringLiteral("dbsetting"));
    db_gitter->addWidget(fdbsetting, 0, 0);
    gib_form().tabWidget->insertTab(1, fdbseite, tr_dlg("Datenbank"));

    registriere_anwenderbox(fui->eAnwender);
    fuelle_benutzer_combobox(0, fui->eAnwender, true, false, CQString());
}

bool CAWEinstellungen::uebernimm_einstellungen()
{
    // The second button, no choice and a dialog without a form are all stored as E_NEIN. Loading
    // mirrors this: a value other than E_JA selects the second button.
    gib_sv_abwasser_datenuebername_vom_anrufer().setze_wert(fui && fui->radioDatenuebernahme1->isChecked() ? E_JA
                                                                                                             : E_NEIN);
    return true;
}

void CAWEinstellungen::waehle_seite(int seite)
{
    if (seite != 0)
        return;
    // The position is looked up instead of assumed to be 0, so the choice still works if tabs
    // move; indexOf gives -1 when the page is not in the tab widget.
    const int index = gib_form().tabWidget->indexOf(gib_form().allgw);
    if (index < 0)
        return;
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Tab-Nr %1").arg(index)));
    gib_form().tabWidget->setCurrentIndex(index);
}

void CAWEinstellungen::SlotExit()
{
    // The order matters when the database fields are incomplete: pruefe_und_speichere returns
    // false and the dialog stays open, but the sewage page's setting has already been stored.
    // Without a database tab the second check is skipped.
    if (uebernimm_einstellungen() && (!fdbsetting || fdbsetting->pruefe_und_speichere()))
        close();
}

void CAWEinstellungen::SlotCurrentChanged(int index)
{
    // Runs on each return to the general page: the box becomes a pure selection list, is
    // registered again as the program's user box, in case another one took that place, and is
    // refilled.
    if (!fui || gib_form().tabWidget->widget(index) != gib_form().allgw)
        return;
    fui->eAnwender->setEditable(false);
    registriere_anwenderbox(fui->eAnwender);
    fuelle_benutzer_combobox(0, fui->eAnwender, true, false, CQString());
    fui->eAnwender->setEnabled(true);
}

// One set for the process: the dialog exists at most once.
SSektorAnwenderbox& gib_aw_anwenderbox()
{
    // Created on first use and kept until the program ends. The accessor itself is the template
    // argument of the dialog's base class, so the inherited user functions work on the same set as
    // this code.
    static SSektorAnwenderbox k;
    return k;
}

void CAWEinstellungen::bearbeiter_slot()
{
    // Lets the shared user routine trigger the database tab's connect action without knowing this
    // dialog; it does nothing when there is no such tab.
    const auto schalte = [this] {
        if (fdbsetting)
            fdbsetting->SlotDatabase();
    };
    // The connection state is read before the call, so the routine receives the state from before
    // schalte runs.
    waehle_sektor_bearbeiter(kw(), fui ? fui->eAnwender : nullptr, tr_dlg("Angabe für Anwender fehlt !"), ist_aw_db_verbunden(),
                             schalte, ESektorNeuanmeldung::immer);
}

void CAWEinstellungen::textbearbeiter_slot()
{
    // Without a form the helper receives a null box.
    uebernimm_sektor_bearbeitertext(kw(), fui ? fui->eAnwender : nullptr);
}

void CAWEinstellungen::arbeitsverzeichnis_slot() { wechsle_arbeitsverzeichnis(); }

QDir CAWEinstellungen::gib_leitsystemdir() { return gib_sektor_leitsystemdir(gib_sv_abwasser_leitsystem()); }

bool CAWEinstellungen::ist_gueltiger_anwender(CComboBox*) { return true; }

void CAWEinstellungen::registriere_anwenderbox(CComboBox* box) { setze_anwender_combobox(box); }

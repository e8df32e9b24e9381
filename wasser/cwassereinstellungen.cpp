#include "wasser/cwassereinstellungen.h"

#include "sektor/sektor_anwenderbox.h"
#include "users/db/cbvdatabase.h"
#include "wasser/cwasserdbsetting.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_codetabellen.h"
#include "wasser/model/wasser_regeln.h"
#include "wasser/wasser_registrierung.h"
#include "wasser/wasser_verbindung.h"
#include "zevav/app/einstellungen_allgemein.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/pixmaps.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_einstellungen_wasserallgemein", text); }
QString tr_dlg(const char* text) { return QCoreApplication::translate("CWasserEinstellungen", text); }

SSektorAnwenderbox& kw() { return gib_wasser_anwenderbox(); }

bool ja(CVariableSteuer<EBool>& v) { return v.gib_wert() == E_JA; }
void setze(CVariableSteuer<EBool>& v, bool an) { v.setze_wert(an ? E_JA : E_NEIN); }

QGroupBox* gruppe(QWidget* eltern, const char* name, const char* titel, QRadioButton*& a, const char* na,
                  const char* ta, QRadioButton*& b, const char* nb, const char* tb)
{
    auto* g = new QGroupBox(tr_form(titel), eltern);
    g->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(g);
    a = new QRadioButton(tr_form(ta), g);
    a->setObjectName(QString::fromLatin1(na));
    b = new QRadioButton(tr_form(tb), g);
    b->setObjectName(QString::fromLatin1(nb));
    l->addWidget(a);
    l->addWidget(b);
    return g;
}

// The classes the page offers a box for.
std::vector<int> angebotene_klassen() { return {1}; }

}  // namespace

void Ui_einstellungen_wasserallgemein::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_einstellungen_wasserallgemein"));
    seite->setWindowTitle(tr_form("Allgemein"));
    auto* gitter = new QGridLayout(seite);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(gib_layout_abstand());
    gitter->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());

    auto* schema = new QHBoxLayout();
    lErfassschema = new QLabel(tr_form("Erfassungsschema"), seite);
    lErfassschema->setObjectName(QStringLiteral("lErfassschema"));
    cErfassschema = new CComboBox(seite, CQString("cErfassschema"));
    schema->addWidget(lErfassschema);
    schema->addWidget(cErfassschema);
    schema->addItem(new QSpacerItem(590, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gitter->addLayout(schema, 0, 0, 1, 2);

    pruefungenBox = new QGroupBox(tr_form("Zusätzliche Plausibilitäts-Prüfungen"), seite);
    pruefungenBox->setObjectName(QStringLiteral("pruefungenBox"));
    gitter->addWidget(pruefungenBox, 1, 0, 1, 2);

    buttonDruckstufe = gruppe(seite, "buttonDruckstufe", "Druckstufen", radioDruckstufeJa, "radioDruckstufeJa",
                              "Netze mit Druckstufen", radioDruckstufeNein, "radioDruckstufeNein",
                              "Keine Verwendung von Druckstufen");
    gitter->addWidget(buttonDruckstufe, 2, 0, 1, 2);
    buttonMeldung = gruppe(seite, "buttonMeldung", "Meldungserfassung", radioMeldungenJa, "radioMeldungenJa",
                           "Vollständige Erfassung von Meldungen und Störungen", radioMeldungenNein,
                           "radioMeldungenNein", "Keine Erfassung von Meldungen, nur Störungen");
    gitter->addWidget(buttonMeldung, 3, 0, 1, 2);
    buttonGenerationWerkstoff =
        gruppe(seite, "buttonGenerationWerkstoff", "Generation Werkstoffgruppen", radioGenerationWerkstoffJa,
               "radioGenerationWerkstoffJa",
               "Netze MIT Unterscheidung von Generationen von Werkstoffgruppen (nur bis Jahr 2010)",
               radioGenerationWerkstoffNein, "radioGenerationWerkstoffNein",
               "Netze OHNE Unterscheidung von Generationen von Werkstoffgruppen");
    gitter->addWidget(buttonGenerationWerkstoff, 4, 0, 1, 2);
    buttonDatenuebernahme = gruppe(seite, "buttonDatenuebernahme", "Datenübernahme  in Reiter Ereignis ",
                                   radioDatenuebernahme1, "radioDatenuebernahme1", "Daten vom Anrufer übenehmen",
                                   radioDatenuebernahme2, "radioDatenuebernahme2", "Daten vom Störungsort übernehmen");
    gitter->addWidget(buttonDatenuebernahme, 5, 0, 1, 2);
    gitter->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 1);

    lAnwender = new QLabel(tr_form("Anwender"), seite);
    lAnwender->setObjectName(QStringLiteral("lAnwender"));
    lAnwender->setMinimumWidth(50);
    eAnwender = new CComboBox(true, seite, CQString("eAnwender"));
    QSizePolicy politik(QSizePolicy::Minimum, QSizePolicy::Fixed);
    politik.setHorizontalStretch(1);
    eAnwender->setSizePolicy(politik);
    eAnwender->setDuplicatesEnabled(false);
    eAnwender->setToolTip(tr_form("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    gitter->addWidget(lAnwender, 7, 0);
    gitter->addWidget(eAnwender, 7, 1);

    dirpushButton = new QPushButton(tr_form("Arbeitsverzeichnis"), seite);
    dirpushButton->setObjectName(QStringLiteral("dirpushButton"));
    dirpushButton->setToolTip(tr_form("Wechsel des Arbeitsverzeichnisses"));
    fdirtextLabel = new QLabel(tr_form("Arbeitsverzeichnis"), seite);
    fdirtextLabel->setObjectName(QStringLiteral("fdirtextLabel"));
    gitter->addWidget(dirpushButton, 8, 0);
    gitter->addWidget(fdirtextLabel, 8, 1);
}

CWasserEinstellungen::CWasserEinstellungen(QWidget* eltern, const CQString& name, int, Qt::WindowFlags flags)
    : CEinstellungen(eltern, name, flags)
{
    setWindowIcon(gib_icon(CQString("configure"), false));
    {
        CSektorProgrammaenderung aenderung(kw());
        erzeuge_seiten(true);
        connect(gib_form().buttonOk, &QPushButton::clicked, this, &CWasserEinstellungen::SlotExit);
        connect(gib_form().tabWidget, &QTabWidget::currentChanged, this, &CWasserEinstellungen::SlotCurrentChanged);
    }
    if (fui)
        fui->buttonDruckstufe->hide();
}

CWasserEinstellungen::~CWasserEinstellungen() { entferne_seiten(); }

void CWasserEinstellungen::entferne_seiten()
{
    vergiss_sektor_form(kw(), fui.get(), fui ? fui->eAnwender : nullptr);
    fplausi_boxen.clear();
    delete fformseite;
    fformseite = nullptr;
    entferne_sektor_reiter(gib_form().tabWidget, fdbseite);
    fdbsetting = nullptr;
    fui.reset();
}

void CWasserEinstellungen::erzeuge_seiten(bool neu)
{
    if (!neu) {
        lade_einstellungen();
    } else {
        // A build on a built dialog replaces the earlier pages.
        entferne_seiten();
        fformseite = new QWidget();
        fui = std::make_unique<Ui_einstellungen_wasserallgemein>();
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
        if (mit_benutzerverwaltung())
            fui->eAnwender->setEnabled(true);
        fui->fdirtextLabel->setText(gib_arbeitsverzeichnis_dir().absolutePath());
        fui->lErfassschema->hide();
        fui->cErfassschema->hide();

        (ja(gib_sv_wasser_druckstufe()) ? fui->radioDruckstufeJa : fui->radioDruckstufeNein)->setChecked(true);
        (ja(gib_sv_wasser_mitgenerationwerkstoffgruppen()) ? fui->radioGenerationWerkstoffJa
                                                           : fui->radioGenerationWerkstoffNein)
            ->setChecked(true);
        fui->buttonGenerationWerkstoff->setEnabled(false);
        (ja(gib_sv_wasser_datenuebername_vom_anrufer()) ? fui->radioDatenuebernahme1 : fui->radioDatenuebernahme2)
            ->setChecked(true);
        fui->buttonDatenuebernahme->setEnabled(true);
        baue_plausi_boxen();

        connect(fui->eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
        connect(fui->eAnwender, &QComboBox::editTextChanged, this, [this](const QString&) { textbearbeiter_slot(); });
        connect(fui->dirpushButton, &QPushButton::released, this, &CWasserEinstellungen::arbeitsverzeichnis_slot);
        connect(fui->radioMeldungenJa, &QRadioButton::clicked, this, &CWasserEinstellungen::SlotMeldungenChanged);
        connect(fui->radioMeldungenNein, &QRadioButton::clicked, this, &CWasserEinstellungen::SlotMeldungenChanged);

        fdbseite = new QWidget(gib_form().tabWidget);
        auto* db_gitter = new QGridLayout(fdbseite);
        fdbsetting = new CWasserDbSetting(fdbseite, CQString("dbsetting"));
        db_gitter->addWidget(fdbsetting, 0, 0);
        gib_form().tabWidget->addTab(fdbseite, tr_dlg("Datenbank"));
    }
    if (fui)
        (ja(gib_sv_wasser_meldungen()) ? fui->radioMeldungenJa : fui->radioMeldungenNein)->setChecked(true);
    aktualisiere_anwenderliste();
}

void CWasserEinstellungen::baue_plausi_boxen()
{
    fplausi_boxen.clear();
    const std::vector<int> klassen = angebotene_klassen();
    if (klassen.empty()) {
        fui->pruefungenBox->hide();
        return;
    }
    QSizePolicy politik = fui->pruefungenBox->sizePolicy();
    politik.setHorizontalPolicy(QSizePolicy::Preferred);
    politik.setVerticalPolicy(QSizePolicy::Fixed);
    fui->pruefungenBox->setSizePolicy(politik);
    auto* layout = new QVBoxLayout(fui->pruefungenBox);
    QWidget* ziel = fui->pruefungenBox;
    QVBoxLayout* ziel_layout = layout;
    QStyle* stil = QApplication::style();
    const int abstand = stil->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    const int rand = stil->pixelMetric(QStyle::PM_LayoutTopMargin);
    const int bedarf = (abstand + 21) * static_cast<int>(klassen.size()) + 2 * rand + 4;
    const int grenze = 2 * rand + 3 * abstand + 67;
    if (grenze < bedarf) {
        fui->pruefungenBox->setMaximumSize(32767, grenze);
        layout->setSpacing(1);
        layout->setContentsMargins(1, 1, 1, 1);
        auto* rollen = new QScrollArea(fui->pruefungenBox);
        rollen->setWidgetResizable(true);
        ziel = new QWidget();
        ziel_layout = new QVBoxLayout(ziel);
        rollen->setWidget(ziel);
        layout->addWidget(rollen);
    }
    for (int k : klassen) {
        auto* box = new QCheckBox(gib_pruefkategorie_text(k), ziel);
        box->setObjectName(QStringLiteral("plausi_%1").arg(k));
        box->setChecked(ist_wasser_plausi_klasse(k));
        fplausi_boxen[k] = box;
        ziel_layout->addWidget(box);
    }
}

void CWasserEinstellungen::aktualisiere_anwenderliste()
{
    if (!fui)
        return;
    setze_anwender_combobox(fui->eAnwender);
    fuelle_benutzer_combobox(0, fui->eAnwender, true, false, CQString());
}

bool CWasserEinstellungen::uebernehme_einstellungen()
{
    // The pressure-stage group is hidden: never stored as used.
    setze(gib_sv_wasser_druckstufe(), false);
    if (!fui)
        return true;
    setze(gib_sv_wasser_mitgenerationwerkstoffgruppen(), fui->radioGenerationWerkstoffJa->isChecked());
    setze(gib_sv_wasser_meldungen(), fui->radioMeldungenJa->isChecked());
    setze(gib_sv_wasser_datenuebername_vom_anrufer(), fui->radioDatenuebernahme1->isChecked());
    for (const auto& [klasse, box] : fplausi_boxen)
        setze_wasser_plausi_klasse(klasse, box->isChecked());
    return true;
}

void CWasserEinstellungen::zeige_seite(int seite)
{
    if (seite != 0)
        return;
    const int index = gib_form().tabWidget->indexOf(gib_form().allgw);
    if (index < 0)
        return;
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Tab-Nr %1").arg(index)));
    gib_form().tabWidget->setCurrentIndex(index);
}

bool CWasserEinstellungen::pruefe_anwendercombo(QComboBox*) { return true; }

CUX_Wasser* CWasserEinstellungen::gib_wassermodul() { return gib_wasser_modul(); }

void CWasserEinstellungen::SlotExit()
{
    if (uebernehme_einstellungen() && (!fdbsetting || fdbsetting->pruefe_und_speichere()))
        close();
}

void CWasserEinstellungen::SlotCurrentChanged(int index)
{
    if (!fui)
        return;
    QWidget* seite = gib_form().tabWidget->widget(index);
    if (seite == gib_form().allgw) {
        fui->eAnwender->setEditable(!mit_benutzerverwaltung());
        aktualisiere_anwenderliste();
    } else if (seite == fdbseite && fdbsetting) {
        fdbsetting->aktualisiere_locks(true);
    }
}

void CWasserEinstellungen::SlotMeldungenChanged()
{
    if (!fui)
        return;
    if (fui->radioMeldungenJa->isChecked()) {
        fui->buttonDatenuebernahme->setEnabled(true);
        return;
    }
    fui->buttonDatenuebernahme->setEnabled(false);
    setze_wasser_plausi_klasse(1, false);
    const auto box = fplausi_boxen.find(1);
    if (box != fplausi_boxen.end())
        box->second->setChecked(false);
}

// One set for the process: the dialog exists at most once.
SSektorAnwenderbox& gib_wasser_anwenderbox()
{
    static SSektorAnwenderbox k;
    return k;
}

void CWasserEinstellungen::bearbeiter_slot()
{
    const auto schalte = [this] {
        if (fdbsetting)
            fdbsetting->SlotDatabase();
    };
    waehle_sektor_bearbeiter(kw(), fui ? fui->eAnwender : nullptr, tr_dlg("Angabe für Anwender fehlt !"), ist_wasser_db_verbunden(),
                             schalte, ESektorNeuanmeldung::mit_benutzerdatenbank);
}

void CWasserEinstellungen::textbearbeiter_slot()
{
    uebernimm_sektor_bearbeitertext(kw(), fui ? fui->eAnwender : nullptr);
}

void CWasserEinstellungen::arbeitsverzeichnis_slot() { wechsle_arbeitsverzeichnis(); }

QDir CWasserEinstellungen::gib_leitsystemdir() { return gib_sektor_leitsystemdir(gib_sv_wasser_leitsystem()); }

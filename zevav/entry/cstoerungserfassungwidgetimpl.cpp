// Construction, wiring and destruction of the fault entry form.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_intern.h"
#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/master/lookups/murvask_fe_ns.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/app/modul_einstellungen.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"
#include "zevav/master/lookups/ledravon_funktionen.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/pixmaps.h"

#include "users/anmeldung/cuserman.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <ostream>

ORV_KLASSE_DEF(CStoerungserfassungWidgetImpl, CObjekt)

namespace {

using erfassung::hebe_hervor;
using erfassung::tr_form;
using erfassung::zeige;

// Removes the hidden widgets from the layout (they stay children of the
// form).
void nimm_heraus(QLayout* layout, std::initializer_list<QWidget*> felder)
{
    for (QWidget* w : felder) {
        layout->removeWidget(w);
        w->hide();
    }
}

QString lese_textdatei(const QString& name)
{
    const QString pfad = suche_support_datei(name, true, true);
    if (pfad.isEmpty()) return QString();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(datei.readAll());
}

}  // namespace

CStoerungserfassungWidgetImpl::CStoerungserfassungWidgetImpl(QWidget* parent, const CQString& name)
    : CStoerungserfassungWidget(parent)
{
    (void)name;  // the base form's object name stays
    setze_stoerung(nullptr);
    setAttribute(Qt::WA_DeleteOnClose);

    // The small and, where shipped, the larger clock; the program's own
    // picture when the support folder has none.
    const QIcon uhr16 = gib_icon(CQString("common_uhr"), true);
    const QIcon uhr22 = uhr16;

    fsubfenster = new CQMdiSubWindow(1, this);
    // A frame that goes first takes the form with it: the form then leaves
    // the frame alone.
    connect(fsubfenster.data(), &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fsubfenster = nullptr; });
    fspeicherlabel = new CSpeicherLabel(this, fschreibberechtigungtxtLabel, fschreibberCheck);
    // The save control took the caption's place; the caption goes later.
    fschreibberechtigungtxtLabel = nullptr;

    netzartAuswahl->setze_infobasis(finde_infobasis(CQString("Netzart")));
    fsternpktAuswahl->setze_infobasis(finde_infobasis(CQString("Sternpunktbehandlung")));
    feserfAuswahl->setze_infobasis(finde_infobasis(CQString("Erfassung selbsterloeschender Erdschluesse")));
    fsubfenster->setWindowIcon(gib_modul_icon("data"));

    const int abstand = gib_layout_abstand();
    const int rand = gib_layout_rand();
    for (QLayout* l : std::initializer_list<QLayout*>{gridLayout_2, layout_netz, layout_sperre, layout_top,
                                                       layout_led, layout_umspann}) {
        l->setSpacing(abstand);
        l->setContentsMargins(rand, rand, rand, rand);
    }

    zeige({ferzStoeButton, fabschaltformularButton, fabschaltformularButton_2, fmeldestelleLabel,
           fmeldestelleCombo, fredauswahllisteCheck, fredauswahllisteLabel, fbetriebsstelleLabel,
           lineEditBetriebsstelle, fnetzleitstelleLabel, textNetzleitstelle, fnetzbereichLabel,
           fnetzbereichCombo, lineEditAuftragsnummer, fleitungButton, lineEditkeyleitung, lineEditleitung,
           fUWButton, lineEditkeyUW, lineEditUW, LBau, LStOrt, LStArt, lEBau, lEStOrt, lEStArt, fgeprueftLabel,
           fgeprueftDatumEdit, fgeprueft1Label, lineEditpruefer, fgeprueftDatumpB, fgeprueftDatumC},
          false);
    fgeprueftDatumEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));

    bool bleibt_erzeugen = false, bleibt_formular1 = false, bleibt_formular2 = false;
    bool bleibt_meldestelle = false, bleibt_redliste = false, bleibt_betriebsstelle = false;
    bool bleibt_leitstelle = false;
    const bool bleibt_sperre = mit_datenbank();
    if (!bleibt_sperre) zeige({fsperreLabel, fsperrecheck}, false);

    const QColor nicht_vdn = gib_sv_farbe_nichtvdn().gib_qcolor();
    const unsigned kv = gib_ovmisc_kundenversion();
    const auto zeige_meldestelle = [&](bool editierbar) {
        hebe_hervor(fmeldestelleCombo, nicht_vdn);
        fmeldestelleCombo->setEditable(editierbar);
        zeige({fmeldestelleLabel, fmeldestelleCombo}, true);
        bleibt_meldestelle = true;
    };
    switch (kv) {
    case 1:
        bleibt_leitstelle = true;
        zeige({fgeprueftLabel, fgeprueftDatumEdit, fgeprueft1Label, lineEditpruefer, fgeprueftDatumpB,
               fgeprueftDatumC},
              true);
        break;
    case 5:
        fgeprueftLabel->setText(tr_form("Bearbeitung Schutz"));
        zeige({fgeprueftLabel, fgeprueftDatumEdit, fgeprueft1Label, lineEditpruefer, fgeprueftDatumpB,
               fgeprueftDatumC},
              true);
        break;
    case 2:
        fabschaltformularButton->setText(tr_form("Kurzmeldung"));
        fabschaltformularButton->show();
        bleibt_formular1 = true;
        zeige_meldestelle(true);
        break;
    case 3:
        zeige_meldestelle(true);
        bleibt_betriebsstelle = true;
        connect(lineEditBetriebsstelle, &QLineEdit::textChanged, this,
                &CStoerungserfassungWidgetImpl::Slotbetriebsstelletext);
        connect(lineEditBetriebsstelle, &QLineEdit::editingFinished, this,
                &CStoerungserfassungWidgetImpl::Slotbetriebsstelletext);
        zeige({fnetzleitstelleLabel, textNetzleitstelle}, true);
        bleibt_leitstelle = true;
        fabschaltformularButton->setText(tr_form("Ticker-Bericht"));
        fabschaltformularButton->show();
        bleibt_formular1 = true;
        break;
    case 10:
        zeige({fredauswahllisteCheck, fredauswahllisteLabel}, true);
        bleibt_redliste = true;
        break;
    case 20: {
        fabschaltformularButton->show();
        bleibt_formular1 = true;
        zeige_meldestelle(false);
        zeige({fredauswahllisteCheck, fredauswahllisteLabel}, true);
        bleibt_redliste = true;
        hebe_hervor(fnetzbereichCombo, nicht_vdn);
        connect(fnetzbereichCombo, QOverload<int>::of(&QComboBox::activated), this,
                &CStoerungserfassungWidgetImpl::Slotnetzbereichact);
        zeige({fnetzbereichLabel, fnetzbereichCombo}, true);
        fabschaltformularButton_2->show();
        fformularcombo = new CComboBox(this, CQString());
        fformularcombo->setProperty("editable", false);
        int zeile = 0, spalte = 0, zeilen = 1, spalten = 1;
        const int index = layout_led->indexOf(fabschaltformularButton_2);
        if (index >= 0) {
            layout_led->getItemPosition(index, &zeile, &spalte, &zeilen, &spalten);
            layout_led->removeWidget(fabschaltformularButton_2);
            layout_led->addWidget(fformularcombo, zeile, spalte, zeilen, spalten);
        }
        fabschaltformularButton_2->hide();
        for (const QString& formular : gib_auswahlinfo_formulare()) fformularcombo->addItem(formular);
        fformularcombo->setEnabled(true);
        connect(fformularcombo, QOverload<int>::of(&QComboBox::activated), this,
                &CStoerungserfassungWidgetImpl::formularSlot);
        break;
    }
    case 6:
        connect(lineEditAuftragsnummer, &QLineEdit::textChanged, this,
                &CStoerungserfassungWidgetImpl::SlotAuftragsnummerText);
        fnetzbereichLabel->setText(tr_form("OMS Nummer"));
        zeige({fnetzbereichLabel, lineEditAuftragsnummer}, true);
        break;
    case 36:
        fabschaltformularButton->setText(tr_form("Schaltformular"));
        fabschaltformularButton_2->setText(tr_form("Benachrichtigung"));
        zeige({fabschaltformularButton, fabschaltformularButton_2}, true);
        bleibt_formular1 = bleibt_formular2 = true;
        zeige_meldestelle(false);
        hebe_hervor(fnetzbereichCombo, nicht_vdn);
        fnetzbereichCombo->setEditable(false);
        connect(fnetzbereichCombo, QOverload<int>::of(&QComboBox::activated), this,
                &CStoerungserfassungWidgetImpl::Slotnetzbereichact);
        fnetzbereichLabel->setText(tr_form("Organisationseinheit"));
        zeige({fnetzbereichLabel, fnetzbereichCombo}, true);
        break;
    case 27:
        ferzStoeButton->show();
        bleibt_erzeugen = true;
        fabschaltformularButton->setText(tr_form("Arbeitsnachweis Zevav 1"));
        fabschaltformularButton_2->setText(tr_form("Arbeitsnachweis Zevav 2"));
        zeige({fabschaltformularButton, fabschaltformularButton_2}, true);
        bleibt_formular1 = bleibt_formular2 = true;
        break;
    case 33:
        fstoernmrLabel->setText(tr_form("HSL-Nummer"));
        fmeldestelleLabel->setText(tr_form("HSL-Kategorie"));
        hebe_hervor(fmeldestelleCombo, gib_sv_farbe_pflichteintrag().gib_qcolor());
        fmeldestelleCombo->setFixedWidth(60);
        fmeldestelleCombo->addItems(CLEDRAVON_FUNKTIONEN::gib_hsl_kategorien());
        fmeldestelleCombo->setze_aktuellen_text(CQString("A"));
        zeige({fmeldestelleLabel, fmeldestelleCombo}, true);
        bleibt_meldestelle = true;
        break;
    case 39:
        zeige({LBau, LStOrt, LStArt, lEBau, lEStOrt, lEStArt}, true);
        connect(lEBau, &QLineEdit::textChanged, this, &CStoerungserfassungWidgetImpl::SlotBauText);
        connect(lEStOrt, &QLineEdit::textChanged, this, &CStoerungserfassungWidgetImpl::SlotStOrtText);
        connect(lEStArt, &QLineEdit::textChanged, this, &CStoerungserfassungWidgetImpl::SlotStArtText);
        break;
    default:
        break;
    }

    const int standort_region = gib_sv_orvesta_zevav_verwendung_standort_region().gib_wert();
    if (standort_region == 2) {
        fnetzleitstelleLabel->setText(tr_form("Region"));
        zeige({fnetzleitstelleLabel, textNetzleitstelle}, true);
        bleibt_leitstelle = true;
    }
    if (standort_region == 1 || standort_region == 2) {
        fbetriebsstelleLabel->setText(tr_form("Standort"));
        zeige({fbetriebsstelleLabel, lineEditBetriebsstelle}, true);
        lineEditBetriebsstelle->setEnabled(false);
        bleibt_betriebsstelle = true;
    }

    if (!bleibt_erzeugen) nimm_heraus(layout_led, {ferzStoeButton});
    if (!bleibt_formular1) nimm_heraus(layout_led, {fabschaltformularButton});
    if (!bleibt_formular2) nimm_heraus(layout_led, {fabschaltformularButton_2});
    if (!bleibt_meldestelle) nimm_heraus(layout_top, {fmeldestelleLabel, fmeldestelleCombo});
    if (!bleibt_redliste) nimm_heraus(layout_top, {fredauswahllisteCheck, fredauswahllisteLabel});
    if (!bleibt_betriebsstelle) nimm_heraus(layout_top, {fbetriebsstelleLabel, lineEditBetriebsstelle});
    if (!bleibt_leitstelle) nimm_heraus(layout_top, {fnetzleitstelleLabel, textNetzleitstelle});
    if (!bleibt_sperre) nimm_heraus(layout_sperre, {fsperreLabel, fsperrecheck});

    const QString stil = lese_textdatei(QStringLiteral("stylesheet_qtab.txt"));
    if (!stil.isEmpty()) ftabWidget->setStyleSheet(stil);

    ftabWidget->removeTab(ftabWidget->indexOf(dummyPage));

    fbemerkungtab = new CTabTextEdit(ftabWidget, abstand, static_cast<unsigned>(rand), &gib_sv_farbe_nichtvdn());
    fbemerkungtab->setObjectName(QStringLiteral("tabparbem"));
    fbemerkungedit = fbemerkungtab->fedit;
    QString titel = tr_form("Bemerkungen");
    QString tip = tr_form("verbale Störungsbeschreibung");
    if (kv == 6) {
        titel = tr_form("Bemerkung 1");
    } else if (kv == 27) {
        titel = tr_form("Erste Feststellungen/Maßnahmen");
        tip = titel;
    } else if (kv == 33) {
        titel = tr_form("Info Störung");
    }
    const int bemerkung = ftabWidget->addTab(fbemerkungtab, titel);
    ftabWidget->setTabToolTip(bemerkung, tip);

    if (kv == 5) {
        connect(fgeprueftDatumpB, &QPushButton::clicked, this,
                &CStoerungserfassungWidgetImpl::Slotuebernahmepruefdatum);
        connect(fgeprueftDatumC, &QPushButton::clicked, this, &CStoerungserfassungWidgetImpl::clearpruefdatum_slot);
        fgeprueftDatumpB->setText(QString());
        fgeprueftDatumpB->setIcon(CUserMan::gib_b_schutz() ? uhr22 : uhr16);
        zeige({fleitungButton, lineEditleitung}, true);
        hebe_hervor(lineEditleitung, nicht_vdn);
        connect(fleitungButton, &QPushButton::clicked, this, &CStoerungserfassungWidgetImpl::morbrinleitung_slot);
        connect(lineEditleitung, &QLineEdit::textChanged, this,
                &CStoerungserfassungWidgetImpl::Slotmorbrinleitungtext);
        connect(lineEditleitung, &QLineEdit::editingFinished, this,
                &CStoerungserfassungWidgetImpl::Slotmorbrinleitungtext);
    } else if (kv == 1) {
        connect(lineEditpruefer, &QLineEdit::textChanged, this, &CStoerungserfassungWidgetImpl::Slotpruefer);
        connect(lineEditpruefer, &QLineEdit::editingFinished, this, &CStoerungserfassungWidgetImpl::Slotpruefer);
        connect(fgeprueftDatumEdit, &CDatumLineEdit2::date_changed_signal, this,
                &CStoerungserfassungWidgetImpl::Slotpruefdatum);
        connect(fgeprueftDatumpB, &QPushButton::clicked, this,
                &CStoerungserfassungWidgetImpl::Slotuebernahmepruefdatum);
        connect(fgeprueftDatumC, &QPushButton::clicked, this, &CStoerungserfassungWidgetImpl::clearpruefdatum_slot);
        fgeprueftDatumpB->setText(QString());
        fgeprueftDatumpB->setIcon(uhr16);
    }

    if (const auto& erzeuge = gib_erfassungsseiten().erzeuge_dokumentseite) {
        fdokumente = erzeuge(ftabWidget, this);
        if (fdokumente) {
            fdokumente->gib_widget()->setObjectName(QStringLiteral("doku"));
            ftabWidget->addTab(fdokumente->gib_widget(), tr_form("Dokumente"));
        }
    }

    fkommentartimer.setSingleShot(true);
    signale_freigeben();

    connect(fpruefButton, &QPushButton::clicked, this, &CStoerungserfassungWidgetImpl::slot_pruefbericht);
    connect(ferzStoeButton, &QPushButton::clicked, this, &CStoerungserfassungWidgetImpl::erzeugeStoer_slot);
    connect(fabschaltformularButton, &QPushButton::clicked, this,
            &CStoerungserfassungWidgetImpl::zeigeabschaltformular);
    connect(fabschaltformularButton_2, &QPushButton::clicked, this,
            &CStoerungserfassungWidgetImpl::zeigeabschaltformular_2);
    connect(fschreibberCheck, &QCheckBox::toggled, this,
            &CStoerungserfassungWidgetImpl::Slotschreibberechtigung_toggled);
    connect(fstoerberichtButton, &QPushButton::clicked, this, [this]() { zeigestoerbericht_slot(); });
    connect(fvdnrelevantCheck, &QCheckBox::released, this, &CStoerungserfassungWidgetImpl::SlotVDNrelevant);
    connect(fsperrecheck, &QCheckBox::toggled, this, &CStoerungserfassungWidgetImpl::SlotSperre_toggled);
    for (CPopupAuswahl* a : {netzartAuswahl, fsternpktAuswahl, feserfAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this,
                &CStoerungserfassungWidgetImpl::auswahl_geandert_slot);
    connect(ftabWidget, &QTabWidget::currentChanged, this, &CStoerungserfassungWidgetImpl::tabbarselected_slot);
    connect(feAnwender, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungserfassungWidgetImpl::bearbeiter_slot);
    connect(fredauswahllisteCheck, &QCheckBox::toggled, this, &CStoerungserfassungWidgetImpl::SlotRedAuswahll);
    connect(mailButton, &QPushButton::clicked, this, &CStoerungserfassungWidgetImpl::SlotMailbericht);
    connect(fmeldestelleCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungserfassungWidgetImpl::Slotmeldestelleact);
    connect(fmeldestelleCombo, &QComboBox::editTextChanged, this,
            &CStoerungserfassungWidgetImpl::Slotmeldestelletext);
    connect(fplausizusatzpruef, &QPushButton::clicked, this, &CStoerungserfassungWidgetImpl::SlotTogglePlausi);
    connect(fspeicherlabel, &CSpeicherLabel::clicked, this, &CStoerungserfassungWidgetImpl::SlotSpeichern);
    connect(&fkommentartimer, &QTimer::timeout, this, &CStoerungserfassungWidgetImpl::kommentar_geaendert_slot);
    connect(fbemerkungedit, &QTextEdit::textChanged, this,
            &CStoerungserfassungWidgetImpl::kommentar_geaendert_timer_slot);
}

CStoerungserfassungWidgetImpl::~CStoerungserfassungWidgetImpl()
{
    if (fsubfenster) {
        // The frame goes with the next event round; the form leaves it now.
        fsubfenster->hide();
        fsubfenster->deleteLater();
    }
    try {
        loese_stoerung();
    } catch (...) {
    }
    // The fault outlives the form in the module's store.
    loese_kopfverweise(fstoerung);
    entferne_seiten();
    delete fstoerungkopie;
    fstoerungkopie = nullptr;
}

void CStoerungserfassungWidgetImpl::ausgabe(std::ostream& os) const
{
    (void)os;
}

void CStoerungserfassungWidgetImpl::setze_fe_ms(CMurvask_fe_ms* afe_ms)
{
    if (ffe_ms.get() != afe_ms) ffe_ms.reset(afe_ms);
}

void CStoerungserfassungWidgetImpl::setze_fe_ns(CMurvask_fe_ns* afe_ns)
{
    if (ffe_ns.get() != afe_ns) ffe_ns.reset(afe_ns);
}

void CStoerungserfassungWidgetImpl::signale_freigeben()
{
    fladen = false;
    blockiere_signale(false);
}

void CStoerungserfassungWidgetImpl::aktualisiere()
{
    unsigned status = 99999999;
    zeige_pruefstatus(status);
}

void CStoerungserfassungWidgetImpl::aktualisiere_mit_status(unsigned astatus)
{
    zeige_pruefstatus(astatus);
}

void CStoerungserfassungWidgetImpl::aktualisiere_pruefung()
{
    unsigned status = 99999999;
    zeige_pruefstatus(status);
}

/*
 * Builds and runs the page of general settings: it fills the widgets from the stored settings,
 * writes changes back and handles the change of user. The constructor creates the widgets, loads
 * the values and then connects the slots; the dialog reaches the page through the functions that
 * registriere_allgemeine_seite puts into the service table. User, factor, headings, damage
 * recording, event mode and planned interruptions take effect at once in their slots. Schema,
 * radio groups and factor choice wait for uebernehme_werte, which writes them where they differ
 * from fgeladen. The file-wide flag gaktualisierung keeps slots quiet while the code itself writes
 * fields.
 */
#include "zevav/app/einstellungen_allgemein.h"

#include "foundation/core/cstring.h"
#include "foundation/core/sessionvars.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Returned by gib_gewaehltes_schema when no entry is selected. With no selection at loading and
// none at applying, both sides hold this value, compare equal, and so it does not reach
// setze_erfassungsmodus.
constexpr unsigned SCHEMA_KEIN = 99999999;

// Set while the page writes its own user, factor and heading fields.
bool gaktualisierung = false;
// The user combo box filled last, not owned here. fuelle_anwender and setze_anwender_combobox set
// it, and the destructor of the page clears it, so it has to be tested for null before use.
CComboBox* ganwender_combobox = nullptr;
// Login used in place of pruefe_anmeldung when set; null means that the built-in check runs.
FAnwenderAnmeldung ganmeldung = nullptr;

// Uses the context CAllgSsetting, so the free functions here share the translations of the page.
// The German source text is the lookup key: changing a letter of it loses its translation until
// the catalogue follows.
QString tr_a(const char* text) { return QCoreApplication::translate("CAllgSsetting", text); }

bool ist_eine_von(unsigned wert, std::initializer_list<unsigned> liste)
{
    for (unsigned w : liste)
        if (w == wert) return true;
    return false;
}

// Heading settings of the supply-interruption lists in their grid rows.
const char* const UEBERSCHRIFTEN[][2] = {
    {"/Orvesta/Zevav/VU/statid_ns", "/Orvesta/Zevav/VU/statnam_ns"},
    {"/Orvesta/Zevav/VU/statid_ms", "/Orvesta/Zevav/VU/statnam_ms"},
    {"/Orvesta/Zevav/VU/statid_hs", "/Orvesta/Zevav/VU/statnam_hs"},
};

// Holds gaktualisierung for one scope and releases it on each way out, early returns included. The
// flag is a plain bool and not a counter: an inner object would clear it while the outer one still
// needs it, so these scopes must not be nested.
struct SAktualisierung {
    SAktualisierung() { gaktualisierung = true; }
    ~SAktualisierung() { gaktualisierung = false; }
};

void kritisch_anwender_fehlt(QWidget* eltern)
{
    QMessageBox::critical(eltern, gib_programmname(), tr_a("Angabe für Anwender fehlt !"), QMessageBox::Ok);
}

// Shows a name without telling anyone: with the signals blocked, neither bearbeiter_slot nor
// textbearbeiter_slot takes the display for a choice by the user. A null combo box is accepted.
void zeige_anwender(CComboBox* combo, const CQString& name)
{
    if (!combo) return;
    const QSignalBlocker sperre(combo);
    combo->setze_aktuellen_text(name);
}

// The server-checked switch to the name in the combo box; the old user is
// kept on any failure.
bool melde_anwender_an(CComboBox* combo)
{
    const CQString alt = gib_anwender();
    const CQString name(combo->currentText().trimmed());
    // Without the user administration there is nothing to check, and the current user needs no
    // second login. Both cases count as success, so an empty name passes here too when there is no
    // user administration; callers test for that themselves.
    if (!mit_benutzerverwaltung() || name == alt) return true;
    // The registered login goes first. Both ways get the combo box itself, not just the name.
    const bool ok = ganmeldung ? ganmeldung(combo) : pruefe_anmeldung(combo);
    if (ok) return true;
    // The old user goes back into the setting and into the display, so the two agree after a
    // refused login.
    setze_anwender(alt);
    zeige_anwender(combo, alt);
    return false;
}

bool ist_ja(QMessageBox::Icon art, QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox frage(art, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ja = frage.addButton(tr_a("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr_a("Nein"), QMessageBox::NoRole);
    // Nein is both the default and the Escape button, so Enter, Escape and closing the window all
    // leave things as they are. Only a click on Ja returns true.
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    return frage.clickedButton() == ja;
}

// False for a server-only setting in a client of the server.
bool ist_erreichbar(const char* schluessel)
{
    const CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    // A key without a control variable counts as reachable. Only the combination of client mode
    // and the scope SERVER_ONLY locks a setting.
    return !v || !CSessionVars::gib_instanz().ist_client_modus() || v->gib_scope() != SERVER_ONLY;
}

QString hilfetext(const char* schluessel)
{
    // An unknown key gives an empty text, so a label built from it stays blank instead of failing.
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    return v ? QString::fromUtf8(v->gib_hilfetext().c_str()) : QString();
}

}  // namespace

// Creates the widgets and places them in gridLayout_2, one block per row from 0 to 14. No setting
// is read here; hiding, locking and values follow in lade_werte.
void Ui_einstellungen_allgemein::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_einstellungen_allgemein"));
    seite->resize(861, 782);
    seite->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    seite->setMaximumSize(32767, 32767);
    // Names an object and hands it back with its own type, so creating, naming and assigning fit
    // into one expression.
    auto benenne = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    // For layouts that fill a widget: they keep a margin of 11 to its frame.
    auto innen = [](QLayout* l) {
        l->setSpacing(6);
        l->setContentsMargins(11, 11, 11, 11);
    };
    // For layouts nested in another layout: without a margin of their own they line up with the
    // neighbouring rows.
    auto direkt = [](QLayout* l) {
        l->setSpacing(6);
        l->setContentsMargins(0, 0, 0, 0);
    };
    auto gruppe = [&](const char* name) { return benenne(new QGroupBox(seite), name); };
    // The parent matters: Qt makes radio buttons with the same parent exclusive. Each pair is
    // created in its own group box, so checking one button clears its partner and leaves the other
    // groups alone.
    auto radio = [&](QWidget* eltern, const char* name) { return benenne(new QRadioButton(eltern), name); };

    gridLayout_2 = benenne(new QGridLayout(seite), "gridLayout_2");
    innen(gridLayout_2);

    hboxLayout = benenne(new QHBoxLayout(), "hboxLayout");
    direkt(hboxLayout);
    lErfassschema = benenne(new QLabel(seite), "lErfassschema");
    lErfassschema->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lErfassschema->setWordWrap(false);
    cErfassschema = new CComboBox(seite, CQString("cErfassschema"));
    cErfassschema->setObjectName(QStringLiteral("cErfassschema"));
    cErfassschema->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    cErfassschema->setMinimumWidth(150);
    hboxLayout->addWidget(lErfassschema);
    hboxLayout->addWidget(cErfassschema);
    hboxLayout->addItem(new QSpacerItem(443, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout_2->addLayout(hboxLayout, 0, 0, 1, 2);

    buttonGVUM = gruppe("buttonGVUM");
    buttonGVUM->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hboxLayout1 = benenne(new QHBoxLayout(buttonGVUM), "hboxLayout1");
    innen(hboxLayout1);
    radioVUM1 = radio(buttonGVUM, "radioVUM1");
    radioVUM1->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    radioVUM2 = radio(buttonGVUM, "radioVUM2");
    hboxLayout1->addWidget(radioVUM1);
    hboxLayout1->addWidget(radioVUM2);
    gridLayout_2->addWidget(buttonGVUM, 1, 0, 1, 2);

    hboxLayout2 = benenne(new QHBoxLayout(), "hboxLayout2");
    direkt(hboxLayout2);
    buttonGEUNB = gruppe("buttonGEUNB");
    buttonGEUNB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    vboxLayout = benenne(new QVBoxLayout(buttonGEUNB), "vboxLayout");
    innen(vboxLayout);
    radioEUNB1 = radio(buttonGEUNB, "radioEUNB1");
    radioEUNB2 = radio(buttonGEUNB, "radioEUNB2");
    vboxLayout->addWidget(radioEUNB1);
    vboxLayout->addWidget(radioEUNB2);
    buttonGBUNB = gruppe("buttonGBUNB");
    vboxLayout1 = benenne(new QVBoxLayout(buttonGBUNB), "vboxLayout1");
    innen(vboxLayout1);
    radioBUNB1 = radio(buttonGBUNB, "radioBUNB1");
    radioBUNB2 = radio(buttonGBUNB, "radioBUNB2");
    vboxLayout1->addWidget(radioBUNB1);
    vboxLayout1->addWidget(radioBUNB2);
    hboxLayout2->addWidget(buttonGEUNB);
    hboxLayout2->addWidget(buttonGBUNB);
    gridLayout_2->addLayout(hboxLayout2, 2, 0, 1, 2);

    buttonDISQ = gruppe("buttonDISQ");
    layoutbuttonDISQ = benenne(new QGridLayout(buttonDISQ), "layoutbuttonDISQ");
    innen(layoutbuttonDISQ);
    radioDISQ1 = radio(buttonDISQ, "radioDISQ1");
    radioDISQ2 = radio(buttonDISQ, "radioDISQ2");
    // The second button stands on the left. Its meaning depends on the member and not on the
    // place: radioDISQ1 stands for the limit per stage.
    layoutbuttonDISQ->addWidget(radioDISQ2, 0, 0);
    layoutbuttonDISQ->addWidget(radioDISQ1, 0, 1);
    gridLayout_2->addWidget(buttonDISQ, 3, 0, 1, 2);

    pruefungenBox = gruppe("pruefungenBox");
    pruefungenBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    pruefungenBox->setMaximumSize(32767, 32767);
    // The box stays empty here; baue_regelsaetze gives it its layout and check boxes, because
    // their number depends on the customer version and the schema.
    gridLayout_2->addWidget(pruefungenBox, 4, 0, 1, 2);

    buttonDatenuebernahme = gruppe("buttonDatenuebernahme");
    gridLayout = benenne(new QGridLayout(buttonDatenuebernahme), "gridLayout");
    innen(gridLayout);
    radioDatenuebernahme1 = radio(buttonDatenuebernahme, "radioDatenuebernahme1");
    radioDatenuebernahme2 = radio(buttonDatenuebernahme, "radioDatenuebernahme2");
    gridLayout->addWidget(radioDatenuebernahme1, 0, 0);
    gridLayout->addWidget(radioDatenuebernahme2, 1, 0);
    gridLayout_2->addWidget(buttonDatenuebernahme, 5, 0, 1, 2);

    buttonGroupTYVOK = gruppe("buttonGroupTYVOK");
    hboxLayout3 = benenne(new QHBoxLayout(buttonGroupTYVOK), "hboxLayout3");
    innen(hboxLayout3);
    checkBoxTYVOK_SCADA = benenne(new QCheckBox(buttonGroupTYVOK), "checkBoxTYVOK_SCADA");
    hboxLayout3->addWidget(checkBoxTYVOK_SCADA);
    gridLayout_2->addWidget(buttonGroupTYVOK, 6, 0, 1, 2);

    buttonGroupSchadenserfassung = gruppe("buttonGroupSchadenserfassung");
    _2 = benenne(new QHBoxLayout(buttonGroupSchadenserfassung), "_2");
    innen(_2);
    checkBoxSchadenserfassung = benenne(new QCheckBox(buttonGroupSchadenserfassung), "checkBoxSchadenserfassung");
    _2->addWidget(checkBoxSchadenserfassung);
    gridLayout_2->addWidget(buttonGroupSchadenserfassung, 7, 0, 1, 2);

    buttonBehandlungGVU = gruppe("buttonBehandlungGVU");
    _3 = benenne(new QGridLayout(buttonBehandlungGVU), "_3");
    innen(_3);
    radioBehandlungGVU1 = radio(buttonBehandlungGVU, "radioBehandlungGVU1");
    radioBehandlungGVU2 = radio(buttonBehandlungGVU, "radioBehandlungGVU2");
    _3->addWidget(radioBehandlungGVU1, 0, 0);
    _3->addWidget(radioBehandlungGVU2, 1, 0);
    gridLayout_2->addWidget(buttonBehandlungGVU, 8, 0, 1, 2);

    vuanzeige = gruppe("vuanzeige");
    // Also left empty: baue_ueberschriften puts the grid with the heading fields into it, or hides
    // it.
    gridLayout_2->addWidget(vuanzeige, 9, 0, 1, 2);

    gridLayout1 = benenne(new QGridLayout(), "gridLayout1");
    direkt(gridLayout1);
    fmonetarisierungsfaktor = new CLineEdit(seite);
    fmonetarisierungsfaktor->setObjectName(QStringLiteral("fmonetarisierungsfaktor"));
    fmonetarisierungsfaktor->setMaximumSize(70, 16777215);
    Lmonetarisierungsfaktor = benenne(new QLabel(seite), "Lmonetarisierungsfaktor");
    mfaktorcB = new CComboBox(seite, CQString("mfaktorcB"));
    mfaktorcB->setObjectName(QStringLiteral("mfaktorcB"));
    mfaktorcB->setMinimumWidth(220);
    gridLayout1->addWidget(fmonetarisierungsfaktor, 0, 0);
    gridLayout1->addWidget(Lmonetarisierungsfaktor, 0, 1);
    gridLayout1->addWidget(mfaktorcB, 0, 2);
    gridLayout1->addItem(new QSpacerItem(138, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    gridLayout_2->addLayout(gridLayout1, 10, 0, 1, 2);

    checkBoxNetzentgelt_bei_HG = benenne(new QCheckBox(seite), "checkBoxNetzentgelt_bei_HG");
    gridLayout_2->addWidget(checkBoxNetzentgelt_bei_HG, 11, 0, 1, 2);
    // The expanding spacer in row 12 takes up the spare height, which pushes the user and the
    // working directory to the lower edge.
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 12, 0);

    lAnwender = benenne(new QLabel(seite), "lAnwender");
    lAnwender->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    lAnwender->setMinimumWidth(50);
    lAnwender->setWordWrap(false);
    eAnwender = new CComboBox(true, seite, CQString("eAnwender"));
    eAnwender->setObjectName(QStringLiteral("eAnwender"));
    eAnwender->setDuplicatesEnabled(false);
    QSizePolicy anwender(QSizePolicy::Expanding, QSizePolicy::Fixed);
    anwender.setHorizontalStretch(1);
    eAnwender->setSizePolicy(anwender);
    gridLayout_2->addWidget(lAnwender, 13, 0);
    gridLayout_2->addWidget(eAnwender, 13, 1);

    hboxLayout4 = benenne(new QHBoxLayout(), "hboxLayout4");
    direkt(hboxLayout4);
    dirpushButton = benenne(new QPushButton(seite), "dirpushButton");
    dirpushButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    dirpushButton->setMaximumSize(32767, 32767);
    dirpushButton->setFlat(false);
    fdirtextLabel = benenne(new QLabel(seite), "fdirtextLabel");
    QSizePolicy pfad(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pfad.setHorizontalStretch(1);
    fdirtextLabel->setSizePolicy(pfad);
    fdirtextLabel->setMinimumSize(0, 0);
    fdirtextLabel->setWordWrap(false);
    hboxLayout4->addWidget(dirpushButton);
    hboxLayout4->addWidget(fdirtextLabel);
    gridLayout_2->addLayout(hboxLayout4, 14, 0, 1, 2);

    // Has to come last, since it sets texts on widgets from all the blocks above.
    retranslateUi(seite);
}

void Ui_einstellungen_allgemein::retranslateUi(QWidget* seite)
{
    // The context differs from the one in tr_a. A text used in both places needs a translation in
    // each context.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_einstellungen_allgemein", text); };
    seite->setWindowTitle(tr("Allgemein"));
    lErfassschema->setText(tr("Erfassungsschema"));
    buttonGVUM->setTitle(tr("Versorgungsstufen"));
    radioVUM1->setText(tr("Versorgungsstufen gruppiert nach unterbrochenen Stationen (US)"));
    radioVUM2->setText(tr("Versorgungsstufen gruppiert nach Wiederversorgungsstufen (WS)"));
    buttonGEUNB->setTitle(tr("Erfassung der unterbrochenen Netzbenutzer"));
    buttonGEUNB->setToolTip(tr("ACHTUNG Version Österreich: ab 2015 wird ausschließlich die direkte Eingabe verwendet!"));
    radioEUNB1->setText(tr("Direkte Eingabe"));
    radioEUNB2->setText(tr("Berechnung anhand der Netzdaten"));
    buttonGBUNB->setTitle(tr("Berechnung der unterbrochenen Netzbenutzer"));
    radioBUNB1->setText(tr("über unterbrochene Leistung"));
    radioBUNB2->setText(tr("über unterbrochenen Umspannstationen"));
    buttonDISQ->setTitle(tr("Behandlung der Zeitschwelle für DISQUAL"));
    radioDISQ1->setText(tr("je Stufe"));
    radioDISQ2->setText(tr("je Störung"));
    pruefungenBox->setTitle(tr("Zusätzliche Plausibilitäts-Prüfungen"));
    buttonDatenuebernahme->setTitle(tr("Datenübernahme  in Reiter Ereignis "));
    radioDatenuebernahme1->setText(tr("Daten vom Anrufer übenehmen"));
    radioDatenuebernahme2->setText(tr("Daten vom Störungsort übernehmen"));
    buttonGroupTYVOK->setTitle(tr("TYVOK-RIS"));
    checkBoxTYVOK_SCADA->setText(tr("Daily Event mode only"));
    checkBoxTYVOK_SCADA->setToolTip(tr("If activated: For people in control centers: hide network and failure data"));
    checkBoxTYVOK_SCADA->setWhatsThis(tr("If activated: For people in control centers: hide network and failure data"));
    buttonGroupSchadenserfassung->setTitle(tr("Schadenserfassung"));
    checkBoxSchadenserfassung->setText(tr(" Verwendung der vereinfachten Schadenserfassung"));
    checkBoxSchadenserfassung->setToolTip(tr("Für jden Fehlerort lassen sich mehrere Schäden angeben.\n"
                                             "Für die Aktivierung sind Orvesta-admin Rechte erforderlich!"));
    checkBoxSchadenserfassung->setWhatsThis(tr("Für jden Fehlerort lassen sich mehrere Schäden angeben"));
    buttonBehandlungGVU->setTitle(tr("Behandlung geplanter Versorgungsunterbrechungen"));
    buttonBehandlungGVU->setToolTip(tr("ab Erfassungsjahr 2013"));
    radioBehandlungGVU1->setText(tr("Detaillierte Erfassung von geplanten Versorgungsunterbrechungen "
                                    "(Kennziffer \"G5\", \"G6\", \"G7\", \"G8\" und \"G9\")"));
    radioBehandlungGVU2->setText(
        tr("Keine Unterscheidung von geplanten Versorgungsunterbrechungen (nur Kennziffer \"G3\")"));
    vuanzeige->setTitle(tr("Anzeige VU-Daten 'statid' und 'statnam' in NS/MS/HS"));
    vuanzeige->setToolTip(tr("Angabe für die Spaltenüberschrift bei den VU einer Störung.\n"
                             "Wenn die Datenspalte nicht angezeigt werden soll,  Angabe '<n.a.>'"));
    Lmonetarisierungsfaktor->setText(
        tr("Monetarisierungsfaktor [€/min/Kunde/a] für  Berechnung der Netzentgeltverluste "));
    // Each paragraph is filled into this template on its own. The percent sign in a text such as
    // "50 % des" therefore stays as it is, because arg looks for place markers in the template and
    // not in the inserted text. The texts are rich text, so a greater-than sign has to be written
    // as &gt;.
    const QString absatz = QStringLiteral("<p style=\"font-family:'Consolas'; color:#000000; "
                                          "background-color:#ffffff;\">%1</p>");
    QString hilfe = QStringLiteral("<html><body>");
    for (const char* teil :
         {"Berechnung der Netzentgeltverluste (nur bei Versorgungsausfällen &gt; 3 Minuten):",
          "Ungeplant im Mittelspannungsnetz:",
          "unterbrochene Bemessungsscheinleistung [MVA] der Versorgungsunterbrechung / installierte "
          "Bemessungsscheinleistung im Gesamtnetz [MVA] X Anzahl Letztverbraucher im Gesamtnetz MS + NS [Stck.] "
          "X Dauer der Versorgungsunterbrechung [min.] X 0,19 [€ / (min. x Stck.)] = Verringerung "
          "Netznutzungsentgelte [€]",
          "Ungeplant im Niederspannungsnetz:",
          "Anzahl der betroffenen Letztverbraucher [Stck.] X Dauer der Versorgungsunterbrechung [min.] X 0,19 "
          "[ € / (min. x Stck)] = Verringerung Netznutzungsentgelte [€]",
          "Geplanten Versorgungsausfällen: 50 % des Stochastischebn Wertes",
          "Höherer Gewalt, Rückwirkungsstörungen, Zählerwechsel = 0",
          "Weiterverteilern werden nicht berücksichtigt!"})
        hilfe += absatz.arg(tr(teil));
    Lmonetarisierungsfaktor->setToolTip(hilfe + QStringLiteral("</body></html>"));
    checkBoxNetzentgelt_bei_HG->setText(tr(" Netzentgeltberechnung auch für Störungen mit Höherer Gewalt"));
    checkBoxNetzentgelt_bei_HG->setToolTip(
        tr("Für Störungen mit HG werden die Netzentgeltverluste nicht berechnet (Standart). Hier kann dies aber "
           "abgeschaltet werden. Durch Aktivierung werden auch bei Störungen mit HG die Netzentgeltverluste "
           "berechnet."));
    lAnwender->setText(tr("Anwender"));
    eAnwender->setToolTip(tr("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    dirpushButton->setText(tr("Arbeitsverzeichnis"));
    dirpushButton->setToolTip(tr("Wechsel des Arbeitsverzeichnisses"));
    fdirtextLabel->setText(tr("Arbeitsverzeichnis"));
}

CAllgSsetting::CAllgSsetting(QWidget* eltern, CZevavEinstellungen* dialog, const CQString&)
    : QWidget(eltern), fdialog(dialog)
{
    setupUi(this);
    fmonetarisierungsfaktor->setze_validator(new QDoubleValidator(this));
    // The factor is shown and read in decimal-point syntax.
    fmonetarisierungsfaktor->setze_dezimalpunkt_lassen(true);
    // Loading comes before the connections below. The first filling of the fields can thus neither
    // ask a question nor write a setting back.
    lade_werte();
    gaktualisierung = false;
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(eAnwender, &QComboBox::editTextChanged, this, [this](const QString&) { textbearbeiter_slot(); });
    connect(fmonetarisierungsfaktor, &QLineEdit::textChanged, this,
            [this](const QString&) { monetarisierungsfaktor_slot(); });
    connect(dirpushButton, &QPushButton::released, this, [this]() { arbeitsverzeichnis_slot(); });
    connect(checkBoxTYVOK_SCADA, &QCheckBox::toggled, this, [this](bool an) { SlotTYVOK_SCADA(an); });
    connect(checkBoxSchadenserfassung, &QCheckBox::toggled, this, [this](bool an) { schadenserfassung_slot(an); });
    connect(radioBehandlungGVU1, &QRadioButton::clicked, this, [this]() { BehandlungGVU_slot(); });
    connect(radioBehandlungGVU2, &QRadioButton::clicked, this, [this]() { BehandlungGVU_slot(); });
    // The heading fields exist only after lade_werte has run baue_ueberschriften. For customer
    // version 41 the map is empty and nothing is connected.
    for (const auto& feld : fueberschriften)
        connect(feld.second, &QLineEdit::textChanged, this, [this](const QString&) { vuanzeige_slot(); });
}

CAllgSsetting::~CAllgSsetting()
{
    // Clears the shared pointer only if it still means this page's combo box. If another page has
    // registered its own in the meantime, that one stays valid.
    if (ganwender_combobox == eAnwender) ganwender_combobox = nullptr;
}

// Adds a schema and notes its row, since the row number differs from the schema number: schemas 0,
// 1 and 4 land in rows 0, 1 and 2. The caller's position has to start at 0 on an empty list and is
// moved on here, so that it stays in step with the rows.
void CAllgSsetting::fuege_schema_hinzu(unsigned schema, int& position)
{
    cErfassschema->addItem(gib_schema_text(schema), QVariant());
    fschemapositionen[schema] = position;
    if (schema == gib_erfassungsmodus()) cErfassschema->setCurrentIndex(position);
    ++position;
}

unsigned CAllgSsetting::gib_gewaehltes_schema() const
{
    // Looks up the schema backwards from the row. The rows are unique, so at most one entry fits.
    for (const auto& eintrag : fschemapositionen)
        if (eintrag.second == cErfassschema->currentIndex()) return eintrag.first;
    return SCHEMA_KEIN;
}

// Reads the settings into the widgets and hides or locks what does not apply to the customer
// version. It is meant to run once per page: baue_regelsaetze and baue_ueberschriften each install
// a layout on a group box, and Qt does not accept a second layout on the same widget.
void CAllgSsetting::lade_werte()
{
    fschemapositionen.clear();
    fregelsaetze.clear();
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool at = ist_oesterreich_variante();
    const bool at_ohne_25 = at && kv != 25;

    int position = 0;
    // The order of the calls decides the rows. With schema B allowed, the Austrian variant of
    // version 25 gets 0, 1, 4, 2, 3; other Austrian versions get 2, 3; outside Austria it is 0, 1,
    // 4.
    if (!at_ohne_25) {
        fuege_schema_hinzu(0, position);
        if (ist_schema_b_erlaubt()) fuege_schema_hinzu(1, position);
        fuege_schema_hinzu(4, position);
    }
    if (at) {
        fuege_schema_hinzu(2, position);
        if (ist_schema_b_erlaubt()) fuege_schema_hinzu(3, position);
    }
    // Hidden groups still get their values below. So merke_geladen and uebernehme_werte can treat
    // all groups alike, and a hidden one counts as unchanged.
    if (at_ohne_25) {
        buttonBehandlungGVU->hide();
        buttonGVUM->hide();
    } else {
        buttonGEUNB->hide();
        buttonGBUNB->hide();
        const SAktualisierung aktualisierung;
        // Six significant digits are shown: 0.19 appears as "0.19", while 1234567 would appear as
        // "1.23457e+06". The rounding touches only the display, because the factor is written back
        // on an edit and not on loading.
        fmonetarisierungsfaktor->setze_text(CQString(QString::number(gib_monetarisierungsfaktor(0), 'g', 6)));
    }

    // Ties a yes/no setting to its pair of buttons: ja is checked when the value is true, nein
    // when it is false. vorgabe stands in for the value when the setting cannot be reached.
    struct SWahl {
        const char* schluessel;
        bool (*lies)();
        bool vorgabe;
        QGroupBox* gruppe;
        QRadioButton* ja;
        QRadioButton* nein;
    };
    for (const SWahl& w :
         {SWahl{"/Orvesta/Versorgungsmodus", ist_versorgungsmodus_us, true, buttonGVUM, radioVUM1, radioVUM2},
          SWahl{"/Orvesta/Disqualgrenze VUStufe", ist_disqualgrenze_je_vustufe, false, buttonDISQ, radioDISQ1,
                radioDISQ2},
          SWahl{"/Orvesta/Netzbenutzererfassung", ist_netzbenutzererfassung_direkt, true, buttonGEUNB, radioEUNB1,
                radioEUNB2},
          SWahl{"/Orvesta/Netzbenutzererfassung durch Leistung", ist_netzbenutzererfassung_durch_leistung, false,
                buttonGBUNB, radioBUNB1, radioBUNB2}}) {
        // A client of the server can neither read nor write a server-only
        // setting: its group shows the default and stays locked.
        const bool erreichbar = ist_erreichbar(w.schluessel);
        // Locking the group also protects the setting: the user cannot move the buttons, so
        // uebernehme_werte finds no difference and does not write the displayed default.
        w.gruppe->setEnabled(erreichbar);
        ((erreichbar ? w.lies() : w.vorgabe) ? w.ja : w.nein)->setChecked(true);
    }

    // Must run before the branch for version 23, because it shows pruefungenBox. Called later, it
    // would bring back the box that the event mode hides.
    baue_regelsaetze();

    if (kv == 23) {
        lErfassschema->hide();
        cErfassschema->hide();
        // This version works with schema 1 only. The hidden combo box may still stand on another
        // entry, but it cannot change any more, so applying the page leaves mode 1 in place.
        setze_erfassungsmodus(1);
        buttonGroupTYVOK->show();
        const QSignalBlocker sperre(checkBoxTYVOK_SCADA);
        checkBoxTYVOK_SCADA->setChecked(ist_tyvok_scada_only());
        if (ist_tyvok_scada_only()) {
            pruefungenBox->hide();
            buttonGVUM->hide();
        }
    } else {
        buttonGroupTYVOK->hide();
    }

    // Only version 27 loads and shows this choice. Elsewhere the hidden buttons keep the state
    // they were created with, which merke_geladen records, so nothing is written for them.
    if (kv == 27)
        (ist_datenuebernahme_vom_anrufer() ? radioDatenuebernahme1 : radioDatenuebernahme2)->setChecked(true);
    else
        buttonDatenuebernahme->hide();

    fuelle_anwender();
    fdirtextLabel->setText(gib_arbeitsverzeichnis_dir().absolutePath());
    // For these customer versions the schema is shown but fixed; a locked list keeps its loaded
    // entry and is not written on applying.
    cErfassschema->setEnabled(!ist_eine_von(kv, {4, 12, 13, 14, 15, 27}));

    QStringList betreiber;
    for (unsigned v : {1u, 5u, 6u, 20u, 24u, 25u, 29u}) betreiber << QString(gib_kundenname(v));
    // Replaces the tool tip from retranslateUi, as the customer names are looked up at run time.
    checkBoxSchadenserfassung->setToolTip(
        tr_a("Für jeden Fehlerort lassen sich mehrere Schäden angeben.") + QLatin1Char('\n') +
        tr_a("Für die Aktivierung sind Orvesta-admin Rechte erforderlich!") + QStringLiteral("\n\n") +
        tr_a("Bei einigen Unternehmen ist diese Funktion fest aktiviert, z.b.") + QLatin1Char('\n') +
        betreiber.join(QStringLiteral(", ")));
    const bool admin = gib_anmeldedienste().ist_administrator();
    {
        const QSignalBlocker sperre(checkBoxSchadenserfassung);
        checkBoxSchadenserfassung->setChecked(ist_vereinfachte_schadenserfassung());
    }
    // Needs an administrator, and stays locked even for him where the function is permanently on
    // for the customer.
    checkBoxSchadenserfassung->setEnabled(admin && !ist_schadenserfassung_fest_aktiviert());

    (ist_detaillierte_behandlung_gvu() ? radioBehandlungGVU1 : radioBehandlungGVU2)->setChecked(true);
    buttonBehandlungGVU->setEnabled(admin);

    if (kv == 1 || kv == 2) {
        mfaktorcB->clear();
        mfaktorcB->addItem(tr_a("Verwendung allgem. Faktor"), QVariant());
        mfaktorcB->addItem(tr_a("Verwendung jahresspez. Faktor"), QVariant());
        // Row 0 means the general factor, row 1 the one for the year. uebernehme_werte relies on
        // the same order when it turns the row into a bool.
        mfaktorcB->setCurrentIndex(ist_allgemeiner_monetarisierungsfaktor() ? 0 : 1);
    } else {
        mfaktorcB->hide();
    }

    baue_ueberschriften();
    checkBoxNetzentgelt_bei_HG->setChecked(ist_netzentgeltberechnung_bei_hg());
    // Comes last, so that the record holds the finished state of the page. Anything set after it
    // would look like a change by the user.
    merke_geladen();
}

// Fills the box with one check box per rule set and notes each in fregelsaetze. A set left out
// here has no entry there, so uebernehme_werte does not touch its stored value.
void CAllgSsetting::baue_regelsaetze()
{
    const int s = gib_layout_abstand();
    const int m = gib_layout_rand();
    const bool mit_b = ist_schema_b_erlaubt();
    // Sets 2 and 4 always appear, set 1 depends on the customer version and set 3 on schema B. The
    // sum takes set 1 as present, so it is an upper limit for the space needed.
    const int anzahl = 3 + (mit_b ? 1 : 0);
    const int zeile = s + 21;
    const int hoehe_drei = zeile * 3 + 2 * m + 4;
    pruefungenBox->show();
    pruefungenBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(pruefungenBox);
    QVBoxLayout* ziel = layout;
    // The box is as high as three rows at most; beyond that its content scrolls. With a spacing of
    // 6 and a margin of 11 a row takes 27, three rows need 81 + 22 + 4 = 107 and four need 134, so
    // four rows scroll. The test comes out true exactly when schema B is allowed.
    if (zeile * anzahl + 2 * m + 4 > hoehe_drei) {
        pruefungenBox->setMaximumSize(32767, hoehe_drei);
        layout->setSpacing(1);
        layout->setContentsMargins(1, 1, 1, 1);
        auto* rollen = new QScrollArea(pruefungenBox);
        rollen->setWidgetResizable(true);
        auto* innen = new QWidget(rollen);
        ziel = new QVBoxLayout(innen);
        ziel->setSpacing(s);
        ziel->setContentsMargins(m, m, m, m);
        // From here on the check boxes go into the inner widget. The margins move there as well,
        // and the outer layout keeps only a narrow edge around the scroll area.
        rollen->setWidget(innen);
        layout->addWidget(rollen);
    }
    const unsigned kv = gib_ovmisc_kundenversion();
    for (int satz : {1, 2, 3, 4}) {
        if (satz == 1 && !ist_eine_von(kv, {1, 2, 20, 24})) continue;
        if (satz == 3 && !mit_b) continue;
        // The parent is the widget that carries the target layout: the box itself, or the inner
        // widget of the scroll area.
        auto* box = new QCheckBox(gib_plausiklassen_name(satz), ziel->parentWidget());
        box->setObjectName(QStringLiteral("plausi_%1").arg(satz));
        box->setChecked(ist_in_steuerliste(satz));
        if (satz == 1) box->setToolTip(tr_a("Plausibilisierungsregeln für die EVU-spez. Prüfung"));
        if (satz == 2) box->setToolTip(tr_a("Plausibilisierungsregeln für die Daten der FNN-Verfügbarkeitstatistik"));
        if (satz == 3) box->setToolTip(tr_a("Plausibilisierungsregeln für die Ermittlung von Zuverlässigkeitskenndaten"));
        ziel->addWidget(box);
        fregelsaetze[satz] = box;
    }
}

void CAllgSsetting::baue_ueberschriften()
{
    // The empty map is also the sign for aktualisiere_seite that there are no headings to show, as
    // for version 41.
    fueberschriften.clear();
    if (gib_ovmisc_kundenversion() == 41) {
        vuanzeige->hide();
        return;
    }
    auto* gitter = new QGridLayout(vuanzeige);
    gitter->setSpacing(gib_layout_abstand());
    const int m = gib_layout_rand();
    gitter->setContentsMargins(m, m, m, m);
    int zeile = 0;
    // Each level takes two rows, with a line before the second and the third: fields in rows 0 and
    // 1, line in 2, fields in 3 and 4, line in 5, fields in 6 and 7.
    for (int ebene = 0; ebene < 3; ++ebene) {
        if (ebene > 0) {
            auto* linie = new QFrame(vuanzeige);
            linie->setFrameShape(QFrame::HLine);
            linie->setFrameShadow(QFrame::Sunken);
            gitter->addWidget(linie, zeile++, 0, 1, 2);
        }
        for (const char* schluessel : UEBERSCHRIFTEN[ebene]) {
            auto* feld = new CLineEdit(vuanzeige);
            // The last part of the key becomes the object name: "/Orvesta/Zevav/VU/statid_ns"
            // gives "statid_ns". The full key stays the map key, because reading and writing need
            // it.
            feld->setObjectName(QString::fromLatin1(schluessel).section(QLatin1Char('/'), -1));
            gitter->addWidget(new QLabel(hilfetext(schluessel), vuanzeige), zeile, 0);
            gitter->addWidget(feld, zeile++, 1);
            fueberschriften[CQString(schluessel)] = feld;
        }
    }
    vuanzeige->show();
}

// Records what the widgets show, not what the settings hold. The two can differ for a locked group
// with its default, and comparing with the display keeps that default from being written.
void CAllgSsetting::merke_geladen()
{
    fgeladen.schema = gib_gewaehltes_schema();
    fgeladen.vum1 = radioVUM1->isChecked();
    fgeladen.disq1 = radioDISQ1->isChecked();
    fgeladen.eunb1 = radioEUNB1->isChecked();
    fgeladen.bunb1 = radioBUNB1->isChecked();
    fgeladen.daten1 = radioDatenuebernahme1->isChecked();
    fgeladen.gvu1 = radioBehandlungGVU1->isChecked();
    fgeladen.mfaktor = mfaktorcB->currentIndex();
    fgeladen.hg = checkBoxNetzentgelt_bei_HG->isChecked();
}

void CAllgSsetting::zeige_ueberschriften()
{
    // Without the flag the first setText would start vuanzeige_slot. That slot writes all the
    // fields, and those not yet filled would overwrite their stored headings with empty text.
    const SAktualisierung aktualisierung;
    for (const auto& feld : fueberschriften) feld.second->setText(gib_text_einstellung(feld.first.toStdString()));
}

void CAllgSsetting::aktualisiere_seite()
{
    // With the user administration a name can be picked from the list but not typed, since a
    // change of user needs the login.
    eAnwender->setEditable(!mit_benutzerverwaltung());
    fuelle_anwender();
    // The heading fields get their stored texts here and not when they are built, so they are
    // fresh each time the page is shown.
    if (!fueberschriften.empty() && einstellung_ist_ja("/Orvesta/Zevav/VU/stat_conf")) {
        vuanzeige->show();
        zeige_ueberschriften();
    } else {
        vuanzeige->hide();
    }
}

// Writes what waits for applying. Settings whose widget has not moved since merke_geladen are left
// alone; the rule sets are the exception and are written each time.
void CAllgSsetting::uebernehme_werte()
{
    const unsigned schema = gib_gewaehltes_schema();
    if (schema != fgeladen.schema) setze_erfassungsmodus(schema);
    // Pairs the button that stands for "true" with its loaded state and its setter. One button per
    // group is enough, because its partner is always the opposite.
    struct SRadio {
        QRadioButton* knopf;
        bool geladen;
        void (*setze)(const bool&);
    };
    for (const SRadio& r : {SRadio{radioVUM1, fgeladen.vum1, setze_versorgungsmodus_us},
                            SRadio{radioDISQ1, fgeladen.disq1, setze_disqualgrenze_je_vustufe},
                            SRadio{radioEUNB1, fgeladen.eunb1, setze_netzbenutzererfassung_direkt},
                            SRadio{radioBUNB1, fgeladen.bunb1, setze_netzbenutzererfassung_durch_leistung},
                            SRadio{radioDatenuebernahme1, fgeladen.daten1, setze_datenuebernahme_vom_anrufer},
                            SRadio{radioBehandlungGVU1, fgeladen.gvu1, setze_detaillierte_behandlung_gvu}})
        if (r.knopf->isChecked() != r.geladen) r.setze(r.knopf->isChecked());

    const CQString name(eAnwender->currentText().trimmed());
    if (name.isEmpty()) {
        kritisch_anwender_fehlt(this);
        merke_geladen();
        return;
    }
    // The order of the two conditions saves a login when the name is unchanged. If the login
    // fails, melde_anwender_an has already put the old name back, and the remaining settings are
    // still applied.
    if (name != gib_anwender() && melde_anwender_an(eAnwender)) CZevavEinstellungen::setze_anwender(name, true);

    for (const auto& satz : fregelsaetze) setze_plausiklasse(satz.first, satz.second->isChecked());
    const unsigned kv = gib_ovmisc_kundenversion();
    // Only these versions fill the list. For the others the hidden combo box says nothing about
    // the setting, so its row is not looked at.
    if ((kv == 1 || kv == 2) && mfaktorcB->currentIndex() != fgeladen.mfaktor)
        setze_allgemeiner_monetarisierungsfaktor(mfaktorcB->currentIndex() == 0);
    if (checkBoxNetzentgelt_bei_HG->isChecked() != fgeladen.hg)
        setze_netzentgeltberechnung_bei_hg(checkBoxNetzentgelt_bei_HG->isChecked());
    // The applied state becomes the new basis, so applying again without a change does not write
    // these settings a second time.
    merke_geladen();
}

void CAllgSsetting::setze_sperren()
{
    dirpushButton->setEnabled(ist_einstellung_aenderbar("/Orvesta/Arbeitsverzeichnis", ist_orvesta_admin()));
}

void CAllgSsetting::fuelle_anwender()
{
    // Makes this combo box the one that setze_anwender_in_combobox writes to. It happens on
    // loading and whenever the page is shown, so with several pages the one refreshed last is
    // meant.
    setze_anwender_combobox(eAnwender);
    // Filling changes the current text. Once the slots are connected, textbearbeiter_slot would
    // otherwise take each intermediate text for a newly typed user.
    const QSignalBlocker sperre(eAnwender);
    fuelle_benutzer_combobox(0, eAnwender, true, false, CQString());
}

// Runs when an entry of the list is chosen and changes the user at once, without waiting for
// applying. With the user administration the login decides first.
void CAllgSsetting::bearbeiter_slot()
{
    if (gaktualisierung) return;
    const CQString name(eAnwender->currentText().trimmed());
    if (name.isEmpty()) {
        kritisch_anwender_fehlt(gib_hauptwidget());
        return;
    }
    if (mit_benutzerverwaltung()) {
        // The state is read once, before the login, and governs both calls of SlotDatabase. They
        // therefore come as a pair, and the second also follows a refused login because the return
        // stands after it.
        const bool verbunden = CImport::ist_datenbank_verbunden();
        if (verbunden && fdialog) fdialog->SlotDatabase();
        const bool ok = melde_anwender_an(eAnwender);
        if (ok) CZevavEinstellungen::setze_anwender(name, false);
        if (verbunden && fdialog) fdialog->SlotDatabase();
        if (!ok) return;
    } else {
        CZevavEinstellungen::setze_anwender(name, false);
    }
    // Needed until the end of the function so that showing the name does not count as another
    // choice. Names of a single character are not written back to the combo box.
    const SAktualisierung aktualisierung;
    if (gib_anwender().size() > 1) zeige_anwender(eAnwender, gib_anwender());
    CUserMan::abspeichen_hostname(gib_meine_user_id(), CQString(QHostInfo::localHostName()));
}

void CAllgSsetting::textbearbeiter_slot()
{
    // With the user administration a user changes only through the login.
    if (gaktualisierung || mit_benutzerverwaltung()) return;
    // Each change of the text sets the user, so a half-typed name is in force for a moment. An
    // empty text is passed over without a message, since it occurs while a name is being replaced.
    const CQString name(eAnwender->currentText().trimmed());
    if (!name.isEmpty()) CZevavEinstellungen::setze_anwender(name, false);
}

void CAllgSsetting::monetarisierungsfaktor_slot()
{
    if (gaktualisierung) return;
    const QString text = QString(fmonetarisierungsfaktor->gib_text()).trimmed();
    bool ok = false;
    const double wert = text.toDouble(&ok);
    if (!text.isEmpty() && ok) setze_monetarisierungsfaktor(wert);
}

void CAllgSsetting::arbeitsverzeichnis_slot()
{
    if (fdialog) fdialog->wechsle_arbeitsverzeichnis();
}

// Switching on asks first, because the database has to be extended for it; switching off needs no
// answer.
void CAllgSsetting::schadenserfassung_slot(bool an)
{
    bool wert = false;
    if (an) {
        const QString text =
            tr_a("Achtung: Bei Verwendung der vereinfachten Schadenserfassung muss die Datenbank erweitert werden!") +
            QLatin1Char('\n') + tr_a("Verwenden Sie zum Update das Script 'erz_vereinfachte_schadenserfassung.sql'") +
            QLatin1Char('\n') +
            tr_a("Hinweis: Update über Datei->Eigenschaften Reiter Datenbank, Knopf 'Ausführen SQL-Script'") +
            QStringLiteral("\n\n") + tr_a("Wollen Sie die vereinfachte Schadenserfassung tasächlich einführen ?");
        wert = ist_ja(QMessageBox::Information, this, gib_programmname(), text);
    }
    setze_vereinfachte_schadenserfassung(wert);
    // The database structure gets the same value as the setting, so both follow the same mode.
    CDBDatenstruktur::setze_vereinfachte_schadenserfassung(wert);
}

void CAllgSsetting::SlotTYVOK_SCADA(bool an)
{
    // A return to the stored state needs neither the question nor a restart.
    if (an == ist_tyvok_scada_only()) return;
    const QString programm = gib_programmname();
    if (!ist_ja(QMessageBox::Information, this, programm,
                tr_a("Achtung: Bei Wechsel des Daily Event Modus wird %1 automatisch beendet. Daten werden gesichert!")
                    .arg(programm)))
        return;
    CUX_Zevav* modul = gib_zevav_modul();
    if (an && modul) {
        // The data files are saved while the databases are still open; closing them comes after.
        // The service for closing can be empty and is tested first.
        modul->sichere_datendateien(mit_datenbank());
        if (mit_datenbank() && CImport::ist_datenbank_verbunden()) {
            auto& dienste = gib_zevav_einstellungsdienste();
            if (dienste.schliesse_datenbanken) dienste.schliesse_datenbanken();
        }
    }
    setze_tyvok_scada_only(an);
    // The control file has to be written before the windows close, because the new mode takes
    // effect with the next start and is read from the stored settings.
    schreibe_steuerdatei();
    QMessageBox hinweis(QMessageBox::Warning, tr_a("Wechsel des Daily Event Modus"),
                        tr_a("Bitte %1 erneut starten.").arg(programm), QMessageBox::NoButton, this);
    hinweis.addButton(tr_a("Ok"), QMessageBox::AcceptRole);
    hinweis.exec();
    if (modul) modul->schliesse_datenfenster(false, 0);
    QApplication::closeAllWindows();
}

// Asks the module first and stores the choice only if it agrees. The module expects 0 for the
// detailed recording and 1 for the simple one, the reverse of the bool.
void CAllgSsetting::BehandlungGVU_slot()
{
    const bool wert = radioBehandlungGVU1->isChecked();
    CUX_Zevav* modul = gib_zevav_modul();
    if (modul && modul->BehandlungGVU1(wert ? 0 : 1)) {
        setze_detaillierte_behandlung_gvu(wert);
        // The setting is already written, so the loaded state moves along and uebernehme_werte
        // sees no difference.
        fgeladen.gvu1 = wert;
        return;
    }
    // Without a module, or if it refuses, the click is taken back: the buttons show the stored
    // setting again.
    const QSignalBlocker sperre1(radioBehandlungGVU1);
    const QSignalBlocker sperre2(radioBehandlungGVU2);
    (ist_detaillierte_behandlung_gvu() ? radioBehandlungGVU1 : radioBehandlungGVU2)->setChecked(true);
}

void CAllgSsetting::vuanzeige_slot()
{
    if (gaktualisierung) return;
    // All the fields are written before any is read back. The other way round, the new text would
    // be replaced by the stored one before it was saved.
    for (const auto& feld : fueberschriften)
        setze_einstellung_wert(feld.first.toStdString(), CQString(feld.second->text().trimmed()));
    zeige_ueberschriften();
}

// Changes the user from a combo box handed in by the caller, which need not belong to this page.
// On a refused login melde_anwender_an has restored the old name there, and nothing more happens.
void CAllgSsetting::cb_anwender_combo(CComboBox* eAnwCombo)
{
    if (!eAnwCombo) return;
    if (!melde_anwender_an(eAnwCombo)) return;
    const CQString name(eAnwCombo->currentText().trimmed());
    if (name.isEmpty()) {
        kritisch_anwender_fehlt(gib_hauptwidget());
        return;
    }
    CZevavEinstellungen::setze_anwender(name, true);
}

void setze_anwender_in_combobox(QWidget*, const CQString& name)
{
    if (!ganwender_combobox) return;
    // setItemText does not run under a signal blocker here, and Qt passes a new text of the
    // current entry on to the edit field. The flag keeps the text slot from setting the user
    // again.
    const SAktualisierung aktualisierung;
    const int index = ganwender_combobox->currentIndex();
    // With a selected row the entry in the list is renamed; without one only the displayed text
    // changes and the list keeps its entries.
    if (index >= 0)
        ganwender_combobox->setItemText(index, name);
    else
        zeige_anwender(ganwender_combobox, name);
}

CComboBox* gib_anwender_combobox() { return ganwender_combobox; }
void setze_anwender_combobox(CComboBox* combo) { ganwender_combobox = combo; }
void setze_anwender_anmeldung(FAnwenderAnmeldung anmeldung) { ganmeldung = anmeldung; }

// Connects the page with the dialog: it fills the entries of the service table, so the dialog
// needs only QWidget pointers and not the class of the page. It has to run before the dialog asks
// for the page.
void registriere_allgemeine_seite()
{
    auto& dienste = gib_zevav_einstellungsdienste();
    dienste.erzeuge_allgemeine_seite = [](QWidget* seite, CZevavEinstellungen* dialog, const CQString& name) {
        auto* allgemein = new CAllgSsetting(seite, dialog, name);
        // With a container the page goes into its layout, which is created if there is none.
        // Without one the page has no parent, and the caller has to delete it.
        if (seite) {
            QLayout* layout = seite->layout();
            if (!layout) layout = new QVBoxLayout(seite);
            layout->addWidget(allgemein);
        }
        return static_cast<QWidget*>(allgemein);
    };
    dienste.allgemeine_seite_gezeigt = [](QWidget* w) {
        // qobject_cast gives null for a null pointer and for a widget of another class, so the
        // three calls on an existing page do nothing in those cases.
        if (auto* seite = qobject_cast<CAllgSsetting*>(w)) seite->aktualisiere_seite();
    };
    dienste.allgemeine_seite_aenderbarkeit = [](QWidget* w) {
        if (auto* seite = qobject_cast<CAllgSsetting*>(w)) seite->setze_sperren();
    };
    dienste.allgemeine_seite_uebernehmen = [](QWidget* w) {
        if (auto* seite = qobject_cast<CAllgSsetting*>(w)) seite->uebernehme_werte();
    };
    // The widget is passed on but not used: the name goes to the combo box registered last.
    dienste.setze_bearbeiter_text = [](QWidget* w, const CQString& name) { setze_anwender_in_combobox(w, name); };
}

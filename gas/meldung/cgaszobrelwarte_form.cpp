#include "gas/meldung/cgaszobrelwarte_form.h"

#include "evaluations/cpopupauswahl.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

#include <algorithm>

namespace {

QString t(const char* text) { return QCoreApplication::translate("ui_gaszobrelwartewidget", text); }

template <typename T>
T* neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QLatin1String(name));
    return w;
}

QGridLayout* gitter(QWidget* eltern, const char* name)
{
    auto* g = new QGridLayout(eltern);
    g->setObjectName(QLatin1String(name));
    g->setSpacing(6);
    g->setContentsMargins(11, 11, 11, 11);
    return g;
}

QLabel* fett(QWidget* eltern, const char* name)
{
    auto* l = neu<QLabel>(eltern, name);
    QFont f = l->font();
    f.setBold(true);
    f.setWeight(75);
    l->setFont(f);
    return l;
}

void rot(QLabel* l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    l->setPalette(p);
}

QSpacerItem* abstand(int b, int h, QSizePolicy::Policy waagrecht)
{
    return new QSpacerItem(b, h, waagrecht, QSizePolicy::Minimum);
}

QPushButton* knopf(QWidget* eltern, const char* name)
{
    auto* k = neu<QPushButton>(eltern, name);
    k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    k->setMinimumSize(90, 0);
    k->setFocusPolicy(Qt::StrongFocus);
    return k;
}

CLineEdit* adressfeld(QWidget* eltern, const char* name)
{
    auto* e = neu<CLineEdit>(eltern, name);
    e->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    e->setMinimumHeight(22);
    e->setMaximumHeight(20);
    return e;
}

CLineEdit* schmalfeld(QWidget* eltern, const char* name)
{
    auto* e = adressfeld(eltern, name);
    e->setMinimumSize(60, 22);
    e->setMaximumSize(60, 20);
    return e;
}

}  // namespace

void ui_gaszobrelwartewidget::setupUi(QWidget* fenster)
{
    if (fenster->objectName().isEmpty()) fenster->setObjectName(QStringLiteral("ui_gaszobrelwartewidget"));
    fenster->resize(1009, 603);
    fenster->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fenster->setMinimumSize(0, 580);
    fenster->setBaseSize(0, 0);
    gridLayout_3 = gitter(fenster, "gridLayout_3");

    pixmapLabel = neu<QLabel>(fenster, "pixmapLabel");
    pixmapLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    pixmapLabel->setMinimumSize(25, 25);
    pixmapLabel->setScaledContents(true);
    pixmapLabel->setWordWrap(false);
    gridLayout_3->addWidget(pixmapLabel, 0, 0);
    gridLayout_3->addItem(new QSpacerItem(709, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    fstoerungButton = knopf(fenster, "fstoerungButton");
    gridLayout_3->addWidget(fstoerungButton, 0, 2);
    fquit = knopf(fenster, "fquit");
    gridLayout_3->addWidget(fquit, 0, 3);

    groupBox2 = neu<QGroupBox>(fenster, "groupBox2");
    groupBox2->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    gridLayout = gitter(groupBox2, "gridLayout");
    fnetzbetrtxtLabel = fett(groupBox2, "fnetzbetrtxtLabel");
    fnetzbetrtxtLabel->setMinimumWidth(70);
    gridLayout->addWidget(fnetzbetrtxtLabel, 0, 0);
    fnetzbetrnr = neu<QLabel>(groupBox2, "fnetzbetrnr");
    QSizePolicy dehnbar(QSizePolicy::Preferred, QSizePolicy::Preferred);
    dehnbar.setHorizontalStretch(1);
    fnetzbetrnr->setSizePolicy(dehnbar);
    fnetzbetrnr->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(fnetzbetrnr, 0, 1);
    gridLayout->addItem(abstand(28, 13, QSizePolicy::Fixed), 0, 2);
    fnetztxtLabel = fett(groupBox2, "fnetztxtLabel");
    fnetztxtLabel->setMinimumWidth(70);
    gridLayout->addWidget(fnetztxtLabel, 0, 3);
    fnetznmr = neu<QLabel>(groupBox2, "fnetznmr");
    fnetznmr->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(fnetznmr, 0, 4);
    gridLayout->addItem(abstand(28, 13, QSizePolicy::Fixed), 0, 5);
    fberichtjahrtxtLabel = fett(groupBox2, "fberichtjahrtxtLabel");
    fberichtjahrtxtLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    fberichtjahrtxtLabel->setMinimumWidth(70);
    gridLayout->addWidget(fberichtjahrtxtLabel, 0, 6);
    fberichtjahr = neu<QLabel>(groupBox2, "fberichtjahr");
    gridLayout->addWidget(fberichtjahr, 0, 7);
    gridLayout->addItem(abstand(260, 20, QSizePolicy::Expanding), 0, 8);
    gridLayout_3->addWidget(groupBox2, 1, 0, 1, 2);

    groupBox3 = neu<QGroupBox>(fenster, "groupBox3");
    groupBox3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout_4 = gitter(groupBox3, "gridLayout_4");
    QWidget* g = groupBox3;

    textLabel7 = fett(g, "textLabel7");
    gridLayout_4->addWidget(textLabel7, 0, 0, 1, 2);
    fMeldungseingang = new CDatumLineEdit2(g, CQString("fMeldungseingang"));
    fMeldungseingang->setObjectName(QStringLiteral("fMeldungseingang"));
    fMeldungseingang->setMinimumSize(130, 0);
    gridLayout_4->addWidget(fMeldungseingang, 0, 2);
    fMeldungseingangpB = neu<QPushButton>(g, "fMeldungseingangpB");
    gridLayout_4->addWidget(fMeldungseingangpB, 0, 3);
    gridLayout_4->addItem(abstand(100, 20, QSizePolicy::Fixed), 0, 4);

    textLabel6 = fett(g, "textLabel6");
    gridLayout_4->addWidget(textLabel6, 1, 0, 1, 2);
    feAnwender = neu<CComboBox>(g, "feAnwender");
    feAnwender->setEnabled(false);
    feAnwender->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    feAnwender->setMinimumWidth(120);
    feAnwender->setEditable(false);
    feAnwender->setDuplicatesEnabled(false);
    gridLayout_4->addWidget(feAnwender, 1, 2);
    gridLayout_4->addItem(abstand(100, 20, QSizePolicy::Fixed), 1, 4);
    telefonLabel = fett(g, "telefonLabel");
    gridLayout_4->addWidget(telefonLabel, 1, 5);
    fstelefon = neu<CLineEdit>(g, "fstelefon");
    fstelefon->setze_aktiv(false);
    fstelefon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fstelefon->setMinimumWidth(100);
    gridLayout_4->addWidget(fstelefon, 1, 6);
    gridLayout_4->addItem(abstand(40, 20, QSizePolicy::Expanding), 1, 7);

    bereichLabel = fett(g, "bereichLabel");
    gridLayout_4->addWidget(bereichLabel, 2, 0);
    fbereich = neu<CLineEdit>(g, "fbereich");
    fbereich->setze_aktiv(false);
    fbereich->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_4->addWidget(fbereich, 2, 2);
    mailLabel = fett(g, "mailLabel");
    gridLayout_4->addWidget(mailLabel, 2, 5);
    fsmail = neu<CLineEdit>(g, "fsmail");
    fsmail->setze_aktiv(false);
    fsmail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_4->addWidget(fsmail, 2, 6);

    line46_3_2 = neu<QFrame>(g, "line46_3_2");
    line46_3_2->setFrameShape(QFrame::HLine);
    line46_3_2->setFrameShadow(QFrame::Sunken);
    gridLayout_4->addWidget(line46_3_2, 3, 0, 1, 8);

    fstoernmrLabel = fett(g, "fstoernmrLabel");
    gridLayout_4->addWidget(fstoernmrLabel, 4, 0);
    fstoernmrt = neu<QLabel>(g, "fstoernmrt");
    fstoernmrt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout_4->addWidget(fstoernmrt, 4, 1, 1, 2);

    LMeldeadresse = fett(g, "LMeldeadresse");
    LMeldeadresse->setMinimumSize(0, 30);
    gridLayout_4->addWidget(LMeldeadresse, 5, 0);

    const auto zeilenlabel = [&](const char* name, int zeile) {
        QLabel* l = fett(g, name);
        gridLayout_4->addWidget(l, zeile, 0);
        return l;
    };
    LMTelefon = zeilenlabel("LMTelefon", 6);
    fTelefon = adressfeld(g, "fTelefon");
    gridLayout_4->addWidget(fTelefon, 6, 1, 1, 5);
    LMName = zeilenlabel("LMName", 7);
    fName = adressfeld(g, "fName");
    gridLayout_4->addWidget(fName, 7, 1, 1, 5);
    LMFirma = zeilenlabel("LMFirma", 8);
    fFirma = adressfeld(g, "fFirma");
    gridLayout_4->addWidget(fFirma, 8, 1, 1, 5);
    LMStrasse = zeilenlabel("LMStrasse", 9);
    fStrasse = adressfeld(g, "fStrasse");
    gridLayout_4->addWidget(fStrasse, 9, 1, 1, 5);
    fHausnummer = schmalfeld(g, "fHausnummer");
    gridLayout_4->addWidget(fHausnummer, 9, 6);
    LPLZOrt = zeilenlabel("LPLZOrt", 10);
    fPLZ = schmalfeld(g, "fPLZ");
    gridLayout_4->addWidget(fPLZ, 10, 1);
    fOrt = adressfeld(g, "fOrt");
    fOrt->setMinimumSize(170, 22);
    gridLayout_4->addWidget(fOrt, 10, 2, 1, 4);

    fminhaltklassLabel = fett(g, "fminhaltklassLabel");
    gridLayout_4->addWidget(fminhaltklassLabel, 11, 0, 1, 2);
    fminhaltAuswahl = new CPopupAuswahl(g, CQString("fminhaltAuswahl"));
    fminhaltAuswahl->setObjectName(QStringLiteral("fminhaltAuswahl"));
    fminhaltAuswahl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    fminhaltAuswahl->setFixedWidth(400);
    fminhaltAuswahl->setFocusPolicy(Qt::StrongFocus);
    gridLayout_4->addWidget(fminhaltAuswahl, 11, 2, 1, 4);
    LkritMeldung = neu<QLabel>(g, "LkritMeldung");
    rot(LkritMeldung);
    gridLayout_4->addWidget(LkritMeldung, 11, 6);

    LMeldungstext = fett(g, "LMeldungstext");
    gridLayout_4->addWidget(LMeldungstext, 12, 0, 1, 2);
    fMeldungstext = neu<QTextEdit>(g, "fMeldungstext");
    fMeldungstext->setMaximumHeight(40);
    gridLayout_4->addWidget(fMeldungstext, 12, 2, 1, 6);

    fbeschreibungLabel = fett(g, "fbeschreibungLabel");
    fbeschreibungLabel->setMinimumWidth(140);
    fbeschreibungLabel->setAlignment(Qt::AlignTop);
    gridLayout_4->addWidget(fbeschreibungLabel, 13, 0, 1, 2);
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    fan1 = neu<CLineEdit>(g, "fan1");
    fan1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    fan1->setMinimumSize(180, 22);
    gridLayout_2->addWidget(fan1, 0, 0);
    ean1 = neu<CComboBox>(g, "ean1");
    ean1->setEditable(true);
    ean1->setMinimumSize(180, 22);
    gridLayout_2->addWidget(ean1, 0, 1);
    Lum1 = fett(g, "Lum1");
    Lum1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_2->addWidget(Lum1, 0, 2);
    fum1 = new CDatumLineEdit2(g, CQString("fum1"));
    fum1->setObjectName(QStringLiteral("fum1"));
    fum1->setMinimumSize(130, 0);
    gridLayout_2->addWidget(fum1, 0, 3);
    fan1pB = neu<QPushButton>(g, "fan1pB");
    gridLayout_2->addWidget(fan1pB, 0, 4);
    fan1C = neu<QPushButton>(g, "fan1C");
    gridLayout_2->addWidget(fan1C, 0, 5);
    gridLayout_2->addItem(abstand(40, 20, QSizePolicy::Expanding), 0, 6);
    gridLayout_4->addLayout(gridLayout_2, 13, 2, 1, 6);
    gridLayout_3->addWidget(groupBox3, 2, 0, 1, 4);

    LMeldung = neu<QLabel>(fenster, "LMeldung");
    rot(LMeldung);
    gridLayout_3->addWidget(LMeldung, 3, 0, 1, 4);

    retranslateUi(fenster);

    // The form's maxima, widened where the platform font needs more room
    // for the text.
    const struct {
        QWidget* w;
        int breite;
        int hoehe;
    } grenzen[] = {
        {groupBox2, 32767, 60},        {fnetznmr, 200, 32767},       {fMeldungseingang, 140, 32767},
        {telefonLabel, 120, 32767},    {bereichLabel, 32767, 22},    {mailLabel, 120, 32767},
        {fstoernmrLabel, 32767, 28},   {fstoernmrt, 32767, 28},      {LMeldeadresse, 70, 30},
        {LMTelefon, 70, 20},           {LMName, 70, 20},             {LMFirma, 70, 20},
        {LMStrasse, 70, 20},           {LPLZOrt, 70, 20},            {fbeschreibungLabel, 32767, 22},
        {Lum1, 30, 32767},             {fum1, 140, 32767},           {fMeldungseingangpB, 20, 20},
        {fan1pB, 20, 20},              {fan1C, 20, 20},
    };
    for (const auto& g : grenzen) {
        QSize noetig = g.w->sizeHint();
        // A small button needs its text, not the style's minimum button.
        if (auto* knopf = qobject_cast<QPushButton*>(g.w)) {
            const QFontMetrics fm(knopf->font());
            noetig = QSize(fm.horizontalAdvance(knopf->text()) + 12, fm.height() + 6);
        }
        g.w->setMaximumSize(std::max(g.breite, noetig.width()), std::max(g.hoehe, noetig.height()));
    }
}

void ui_gaszobrelwartewidget::retranslateUi(QWidget* fenster)
{
    fenster->setWindowTitle(t("Wartenmodus"));
    fstoerungButton->setText(t("Weiter"));
    fstoerungButton->setToolTip(
        t("Nach Speichern und Bericht,<BR>Fenster schließen,<BR>weitere Dateneingabe in der Störungsmaske"));
    fstoerungButton->setShortcut(QKeySequence());
    fstoerungButton->setWhatsThis(QString());
    fquit->setText(t("Abbrechen"));
    fquit->setToolTip(t("Dateneingabe abbrechen,<BR>Fenster schliessen,<BR>Störung löschen"));
    fquit->setShortcut(QKeySequence());
    fquit->setWhatsThis(QString());
    groupBox2->setTitle(t("Die Zuordnung der Störungs- bzw. Ereignisdaten erfolgt zum Netz:"));
    fnetzbetrtxtLabel->setText(t("EVU-Nr.:"));
    fnetzbetrnr->setText(t("W-4711-1"));
    fnetztxtLabel->setText(t("Netz-Nr.:"));
    fnetznmr->setText(t("Netz-Nr_N"));
    fberichtjahrtxtLabel->setText(t("Berichtsjahr:"));
    fberichtjahr->setText(t("2003"));
    groupBox3->setTitle(t("Rumpfdaten zur Störung bzw. zum Ereignis:"));
    textLabel7->setText(t("Meldungseingang:"));
    fMeldungseingangpB->setText(t("aZ"));
    fMeldungseingangpB->setToolTip(t("Aktuelle Zeit übernehmen"));
    textLabel6->setText(t("Sachbearbeiter:"));
    feAnwender->setToolTip(t("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    telefonLabel->setText(t("Telefonnummer:"));
    bereichLabel->setText(t("Bereich:"));
    mailLabel->setText(t("EMail:"));
    fstoernmrLabel->setText(t("Störungsnr.:"));
    fstoernmrt->setText(t("1110200351735153720-W"));
    LMeldeadresse->setText(t("Anrufer:"));
    LMTelefon->setText(t("Telefon"));
    LMName->setText(t("Name"));
    LMFirma->setText(t("Firma"));
    LMStrasse->setText(t("Straße/Nr."));
    LPLZOrt->setText(t("PLZ/Ort"));
    fminhaltklassLabel->setText(t("Inhalt der Meldung"));
    LkritMeldung->setText(t("     Achtung: Kritische Meldung"));
    LMeldungstext->setText(t("Meldungsbeschreibung"));
    fbeschreibungLabel->setText(t("Weitergegeben an:"));
    Lum1->setText(t("um"));
    fan1pB->setText(t("aZ"));
    fan1pB->setToolTip(t("Aktuelle Zeit übernehmen"));
    fan1C->setText(t("C"));
    fan1C->setToolTip(t("Zeit löschen"));
    LMeldung->setText(t("LMeldung"));
}

#include "evaluations/cbasisauswertungeinstellungen.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/einstellungswidgets.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>

struct CBasisAuswertungEinstellungen::Art {
    bool settings;
};

namespace {

void setze_abstaende(QGridLayout* layout)
{
    layout->setSpacing(gib_layout_abstand());
    layout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());
}

}  // namespace

CBasisAuswertungEinstellungen::CBasisAuswertungEinstellungen(QWidget* parent, const CQString& name,
                                                             Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    fscrollen = einstellung_ist_ja("/Privat/scrollen_auswertung");
    QWidget* traeger = this;
    if (fscrollen) {
        auto* mainlayout = new QGridLayout(this);
        mainlayout->setObjectName(QStringLiteral("mainlayout"));
        mainlayout->setSpacing(1);
        mainlayout->setContentsMargins(1, 1, 1, 1);
        fAuswertungEinstellungenView = new QScrollArea(this);
        fAuswertungEinstellungenView->setObjectName(QStringLiteral("fAuswertungEinstellungenView"));
        fAuswertungEinstellungenView->setWidgetResizable(true);
        fAuswertungEinstellungenView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fAuswertungEinstellungenView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        fAuswertungEinstellungenView->setWidget(scrollAreaWidgetContents);
        mainlayout->addWidget(fAuswertungEinstellungenView, 0, 0);
        traeger = scrollAreaWidgetContents;
    }
    AuswertungEinstellungenLayout = new QGridLayout(traeger);
    AuswertungEinstellungenLayout->setObjectName(QStringLiteral("AuswertungEinstellungenLayout"));
    setze_abstaende(AuswertungEinstellungenLayout);

    groupBox = new QGroupBox(traeger);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupAuswertungLayout = new QGridLayout(groupBox);
    groupAuswertungLayout->setObjectName(QStringLiteral("groupAuswertungLayout"));
    groupAuswertungLayout->setAlignment(Qt::AlignBottom);
    setze_abstaende(groupAuswertungLayout);
    fauswertungCombo = new CComboBox(false, groupBox, QStringLiteral("fauswertungCombo"));
    groupAuswertungLayout->addWidget(fauswertungCombo, 0, 0);
    fspaltenButton = new QPushButton(groupBox);
    fspaltenButton->setObjectName(QStringLiteral("fspaltenButton"));
    groupAuswertungLayout->addWidget(fspaltenButton, 1, 0);
    AuswertungEinstellungenLayout->addWidget(groupBox, 0, 0);

    settingBox = new QGroupBox(traeger);
    settingBox->setObjectName(QStringLiteral("settingBox"));
    groupSettingLayout = new QGridLayout(settingBox);
    groupSettingLayout->setObjectName(QStringLiteral("groupSettingLayout"));
    groupSettingLayout->setAlignment(Qt::AlignTop);
    setze_abstaende(groupSettingLayout);
    fzeilen = 0;
    fjahrLabel = new QLabel(settingBox);
    fjahrLabel->setObjectName(QStringLiteral("fjahrLabel"));
    fjahrCombo = new CComboBox(false, settingBox, QStringLiteral("fjahrCombo"));
    groupSettingLayout->addWidget(fjahrLabel, fzeilen, 0);
    groupSettingLayout->addWidget(fjahrCombo, fzeilen, 1);
    ++fzeilen;
    fevuLabel = new QLabel(settingBox);
    fevuLabel->setObjectName(QStringLiteral("fevuLabel"));
    fevuButton = new CComboButton(settingBox, QStringLiteral("fevuButton"), 0, this);
    fevuButton->setze_text(QStringLiteral("Alle"));
    groupSettingLayout->addWidget(fevuLabel, fzeilen, 0);
    groupSettingLayout->addWidget(fevuButton, fzeilen, 1);
    ++fzeilen;
    fspgLabel = new QLabel(settingBox);
    fspgLabel->setObjectName(QStringLiteral("fspgLabel"));
    fspgCombo = new CComboBox(false, settingBox, QStringLiteral("fspgCombo"));
    groupSettingLayout->addWidget(fspgLabel, fzeilen, 0);
    groupSettingLayout->addWidget(fspgCombo, fzeilen, 1);
    ++fzeilen;
    AuswertungEinstellungenLayout->addWidget(settingBox, 3, 0);

    variBox = new QGroupBox(traeger);
    variBox->setObjectName(QStringLiteral("variBox"));
    groupVariationLayout = new QGridLayout(variBox);
    groupVariationLayout->setObjectName(QStringLiteral("groupVariationLayout"));
    groupVariationLayout->setAlignment(Qt::AlignTop);
    setze_abstaende(groupVariationLayout);
    AuswertungEinstellungenLayout->addWidget(variBox, 4, 0);

    AuswertungEinstellungenLayout->addItem(
        new QSpacerItem(2, 2, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);

    languageChange();
    fsettingAnzahl = 0;
    fvariationAnzahl = 0;
}

CBasisAuswertungEinstellungen::~CBasisAuswertungEinstellungen() = default;

void CBasisAuswertungEinstellungen::languageChange()
{
    setWindowTitle(tr("Auswertung"));
    groupBox->setTitle(tr("Auswertung"));
    fspaltenButton->setText(tr("Spalten"));
    fjahrLabel->setText(tr("Jahr"));
    settingBox->setTitle(tr("Einstellungen/Filter"));
    variBox->setTitle(tr("Differenzierung"));
}

void CBasisAuswertungEinstellungen::setze_auswertung(CBasisAuswertungen* auswertung)
{
    if (auswertung == fauswertung) return;
    fauswertung = auswertung;
}

void CBasisAuswertungEinstellungen::fuelle_jahre() {}
void CBasisAuswertungEinstellungen::fuelle_netzbetreiber() {}
void CBasisAuswertungEinstellungen::fuelle_spg() {}

void CBasisAuswertungEinstellungen::verstecke_jahr(bool verstecken)
{
    fjahrLabel->setVisible(!verstecken);
    fjahrCombo->setVisible(!verstecken);
}

void CBasisAuswertungEinstellungen::verstecke_netzbetreiber(bool verstecken)
{
    fevuLabel->setVisible(!verstecken);
    fevuButton->setVisible(!verstecken);
}

void CBasisAuswertungEinstellungen::verstecke_spg(bool verstecken)
{
    fspgLabel->setVisible(!verstecken);
    fspgCombo->setVisible(!verstecken);
}

void CBasisAuswertungEinstellungen::setze_aktiv(bool aktiv)
{
    groupBox->setEnabled(aktiv);
    fspaltenButton->setEnabled(aktiv);
    settingBox->setEnabled(aktiv);
    variBox->setEnabled(aktiv);
}

CQString CBasisAuswertungEinstellungen::gib_netzbetreiber_text() { return CQString("?EVU?"); }
CQString CBasisAuswertungEinstellungen::gib_spg_text() { return CQString("?spg?"); }

void CBasisAuswertungEinstellungen::button_betaetigt(int) { auswahlNB_slot(); }

void CBasisAuswertungEinstellungen::variation_geaendert() {}
void CBasisAuswertungEinstellungen::variation_button(CPPushButton*) {}
void CBasisAuswertungEinstellungen::variation_combo(CPComboBox*) {}
void CBasisAuswertungEinstellungen::variation_list(CPList*) {}
void CBasisAuswertungEinstellungen::variation_edit(CPCLineEdit*) {}
void CBasisAuswertungEinstellungen::setting_geaendert() {}
void CBasisAuswertungEinstellungen::setting_button(CPPushButton*) {}
void CBasisAuswertungEinstellungen::setting_combo(CPComboBox*) {}
void CBasisAuswertungEinstellungen::setting_list(CPList*) {}
void CBasisAuswertungEinstellungen::setting_edit(CPCLineEdit*) {}
void CBasisAuswertungEinstellungen::auswahlNB_slot() {}
void CBasisAuswertungEinstellungen::baue_zeilen(const Art&) {}
int CBasisAuswertungEinstellungen::zeilen_anzahl(const Art&) const { return 0; }

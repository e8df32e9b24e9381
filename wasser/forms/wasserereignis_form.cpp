// The designer part of the water event page.
#include "wasser/forms/wasserereignis_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// The forms' sizes are minimums: a text always decides its widget's size.
QGridLayout* grid(const char* name, QWidget* besitzer = nullptr, int rand = 0)
{
    auto* g = besitzer ? new QGridLayout(besitzer) : new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(rand, rand, rand, rand);
    return g;
}

CLineEdit* zeile(QWidget* eltern, const char* name, int mindestbreite = 0,
                 QSizePolicy::Policy vertikal = QSizePolicy::Minimum)
{
    auto* feld = new CLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setSizePolicy(QSizePolicy::Preferred, vertikal);
    if (mindestbreite > 0)
        feld->setMinimumWidth(mindestbreite);
    return feld;
}

CComboBox* liste(QWidget* eltern, const char* name, int mindestbreite = 0)
{
    auto* box = new CComboBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    if (mindestbreite > 0)
        box->setMinimumWidth(mindestbreite);
    return box;
}

QLabel* label(QWidget* eltern, const char* name, int mindestbreite = 0)
{
    QLabel* l = erzeuge_sektor_label(eltern, name, true);
    if (mindestbreite > 0)
        l->setMinimumWidth(mindestbreite);
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

}  // namespace

void ui_WasserEreignis::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_WasserEreignis"));
    seite->resize(927, 443);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    seite->setMaximumSize(32767, 32767);

    gridLayout_12 = grid("gridLayout_12", seite, 11);
    gridLayout_11 = grid("gridLayout_11");
    LMeldungszeitpunkt2 = label(seite, "LMeldungszeitpunkt2");
    gridLayout_11->addWidget(LMeldungszeitpunkt2, 0, 0);
    fMeldungszeitpunkt2 = new CDatumLineEdit2(seite);
    fMeldungszeitpunkt2->setObjectName(QStringLiteral("fMeldungszeitpunkt2"));
    fMeldungszeitpunkt2->setMinimumWidth(140);
    gridLayout_11->addWidget(fMeldungszeitpunkt2, 0, 1);
    fMeldungszeitpunkt2pB = knopf(seite, "fMeldungszeitpunkt2pB");
    fMeldungszeitpunkt2pB->setMaximumWidth(20);
    gridLayout_11->addWidget(fMeldungszeitpunkt2pB, 0, 2);
    spacerZeit = new QSpacerItem(71, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_11->addItem(spacerZeit, 0, 3);
    LMeldungserfasser = label(seite, "LMeldungserfasser");
    gridLayout_11->addWidget(LMeldungserfasser, 1, 0);
    eMErfasser = liste(seite, "eMErfasser");
    eMErfasser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout_11->addWidget(eMErfasser, 1, 1);
    fMErfasser = zeile(seite, "fMErfasser");
    fMErfasser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout_11->addWidget(fMErfasser, 1, 2, 1, 2);
    gridLayout_12->addLayout(gridLayout_11, 0, 0, 2, 1);
    spacerOben = new QSpacerItem(242, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_12->addItem(spacerOben, 0, 3);
    LServicezeit = label(seite, "LServicezeit", 120);
    LServicezeit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_12->addWidget(LServicezeit, 1, 2);
    fcBServicezeit = liste(seite, "fcBServicezeit");
    gridLayout_12->addWidget(fcBServicezeit, 1, 3);
    line20 = erzeuge_sektor_linie(seite, "line20");
    gridLayout_12->addWidget(line20, 2, 0, 1, 4);

    gBAnrufer = new QGroupBox(seite);
    gBAnrufer->setObjectName(QStringLiteral("gBAnrufer"));
    gBAnrufer->setMinimumWidth(420);
    gridLayout_13 = grid("gridLayout_13", gBAnrufer, 11);
    LMTelefon = label(gBAnrufer, "LMTelefon", 90);
    gridLayout_13->addWidget(LMTelefon, 0, 0);
    fMTelefon = zeile(gBAnrufer, "fMTelefon", 120);
    gridLayout_13->addWidget(fMTelefon, 0, 1);
    gridLayout_7 = grid("gridLayout_7");
    LMName = label(gBAnrufer, "LMName");
    gridLayout_7->addWidget(LMName, 0, 0);
    fMName = zeile(gBAnrufer, "fMName", 200);
    gridLayout_7->addWidget(fMName, 0, 1);
    fMAnlagepB = knopf(gBAnrufer, "fMAnlagepB");
    fMAnlagepB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    gridLayout_7->addWidget(fMAnlagepB, 0, 2);
    gridLayout_13->addLayout(gridLayout_7, 1, 0, 1, 2);
    gridLayout_5 = grid("gridLayout_5");
    LMStrasse = label(gBAnrufer, "LMStrasse");
    gridLayout_5->addWidget(LMStrasse, 0, 0);
    fMStrasse = zeile(gBAnrufer, "fMStrasse");
    gridLayout_5->addWidget(fMStrasse, 0, 1);
    fMStrasseCombo = liste(gBAnrufer, "fMStrasseCombo");
    gridLayout_5->addWidget(fMStrasseCombo, 0, 2);
    fMHausnummer = zeile(gBAnrufer, "fMHausnummer", 60);
    gridLayout_5->addWidget(fMHausnummer, 0, 3);
    gridLayout_13->addLayout(gridLayout_5, 2, 0, 1, 2);
    gridLayout = grid("gridLayout");
    LPLZOrt = label(gBAnrufer, "LPLZOrt", 90);
    gridLayout->addWidget(LPLZOrt, 0, 0);
    fMPLZ = zeile(gBAnrufer, "fMPLZ", 60);
    gridLayout->addWidget(fMPLZ, 0, 1);
    fMOrt = zeile(gBAnrufer, "fMOrt");
    gridLayout->addWidget(fMOrt, 0, 2);
    fMPLZCombo = liste(gBAnrufer, "fMPLZCombo", 70);
    gridLayout->addWidget(fMPLZCombo, 0, 3);
    fMOrtCombo = liste(gBAnrufer, "fMOrtCombo");
    gridLayout->addWidget(fMOrtCombo, 0, 4);
    gridLayout_13->addLayout(gridLayout, 3, 0, 1, 2);
    gridLayout_3 = grid("gridLayout_3");
    LPLZOrtsteil = label(gBAnrufer, "LPLZOrtsteil");
    gridLayout_3->addWidget(LPLZOrtsteil, 0, 0);
    fMOrtsteil = zeile(gBAnrufer, "fMOrtsteil");
    gridLayout_3->addWidget(fMOrtsteil, 0, 1);
    fMOrtsteilCombo = liste(gBAnrufer, "fMOrtsteilCombo");
    gridLayout_3->addWidget(fMOrtsteilCombo, 0, 2);
    gridLayout_13->addLayout(gridLayout_3, 4, 0, 1, 2);
    gridLayout_12->addWidget(gBAnrufer, 3, 0, 2, 2);

    gBStoerungsort = new QGroupBox(seite);
    gBStoerungsort->setObjectName(QStringLiteral("gBStoerungsort"));
    gBStoerungsort->setMinimumWidth(420);
    gridLayout_14 = grid("gridLayout_14", gBStoerungsort, 11);
    fAnlagepB = knopf(gBStoerungsort, "fAnlagepB");
    QFont fett = fAnlagepB->font();
    fett.setBold(true);
    fett.setWeight(75);
    fAnlagepB->setFont(fett);
    gridLayout_14->addWidget(fAnlagepB, 0, 0);
    LAnlage = erzeuge_sektor_label(gBStoerungsort, "LAnlage", false);
    LAnlage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    LAnlage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout_14->addWidget(LAnlage, 0, 1);
    gridLayout_8 = grid("gridLayout_8");
    LSName = label(gBStoerungsort, "LSName");
    gridLayout_8->addWidget(LSName, 0, 0);
    fSName = zeile(gBStoerungsort, "fSName", 200);
    gridLayout_8->addWidget(fSName, 0, 1);
    fSAnlagepB = knopf(gBStoerungsort, "fSAnlagepB");
    fSAnlagepB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    gridLayout_8->addWidget(fSAnlagepB, 0, 2);
    gridLayout_14->addLayout(gridLayout_8, 1, 0, 1, 2);
    gridLayout_6 = grid("gridLayout_6");
    LSStrasse = label(gBStoerungsort, "LSStrasse");
    gridLayout_6->addWidget(LSStrasse, 0, 0);
    fSStrasse = zeile(gBStoerungsort, "fSStrasse");
    gridLayout_6->addWidget(fSStrasse, 0, 1);
    fSStrasseCombo = liste(gBStoerungsort, "fSStrasseCombo");
    gridLayout_6->addWidget(fSStrasseCombo, 0, 2);
    fSHausnummer = zeile(gBStoerungsort, "fSHausnummer", 60);
    gridLayout_6->addWidget(fSHausnummer, 0, 3);
    gridLayout_14->addLayout(gridLayout_6, 2, 0, 1, 2);
    gridLayout_2 = grid("gridLayout_2");
    LSPLZOrt = label(gBStoerungsort, "LSPLZOrt", 90);
    gridLayout_2->addWidget(LSPLZOrt, 0, 0);
    fSPLZ = zeile(gBStoerungsort, "fSPLZ", 60);
    gridLayout_2->addWidget(fSPLZ, 0, 1);
    fSOrt = zeile(gBStoerungsort, "fSOrt");
    gridLayout_2->addWidget(fSOrt, 0, 2);
    fSPLZCombo = liste(gBStoerungsort, "fSPLZCombo", 70);
    gridLayout_2->addWidget(fSPLZCombo, 0, 3);
    fSOrtCombo = liste(gBStoerungsort, "fSOrtCombo");
    gridLayout_2->addWidget(fSOrtCombo, 0, 4);
    gridLayout_14->addLayout(gridLayout_2, 3, 0, 1, 2);
    gridLayout_4 = grid("gridLayout_4");
    fSOrtsteilCombo = liste(gBStoerungsort, "fSOrtsteilCombo");
    gridLayout_4->addWidget(fSOrtsteilCombo, 0, 2);
    fSOrtsteil = zeile(gBStoerungsort, "fSOrtsteil");
    gridLayout_4->addWidget(fSOrtsteil, 0, 1);
    LSPLZOrtsteil = label(gBStoerungsort, "LSPLZOrtsteil");
    gridLayout_4->addWidget(LSPLZOrtsteil, 0, 0);
    gridLayout_14->addLayout(gridLayout_4, 4, 0, 1, 2);
    gridLayout_12->addWidget(gBStoerungsort, 4, 2, 1, 2);
    spacerRechts = new QSpacerItem(30, 70, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_12->addItem(spacerRechts, 4, 4);

    fuebernehmenAnruferpB = knopf(seite, "fuebernehmenAnruferpB");
    fuebernehmenAnruferpB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout_12->addWidget(fuebernehmenAnruferpB, 5, 0);
    line19 = erzeuge_sektor_linie(seite, "line19");
    gridLayout_12->addWidget(line19, 6, 0, 1, 4);
    gridLayout_9 = grid("gridLayout_9");
    fminhaltklassLabel = label(seite, "fminhaltklassLabel", 160);
    gridLayout_9->addWidget(fminhaltklassLabel, 0, 0);
    eInhaltMeldung = liste(seite, "eInhaltMeldung");
    eInhaltMeldung->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_9->addWidget(eInhaltMeldung, 0, 1);
    gridLayout_12->addLayout(gridLayout_9, 7, 0, 1, 4);
    gridLayout_10 = grid("gridLayout_10");
    LMeldungstext = label(seite, "LMeldungstext", 160);
    gridLayout_10->addWidget(LMeldungstext, 0, 0);
    fMeldungstext = new CTextEdit(seite);
    fMeldungstext->setObjectName(QStringLiteral("fMeldungstext"));
    fMeldungstext->setMinimumHeight(40);
    fMeldungstext->setMaximumHeight(40);
    gridLayout_10->addWidget(fMeldungstext, 0, 1);
    gridLayout_12->addLayout(gridLayout_10, 8, 0, 1, 4);
    spacerUnten = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_12->addItem(spacerUnten, 9, 1);

    QWidget::setTabOrder(fMeldungszeitpunkt2, fMeldungszeitpunkt2pB);
    QWidget::setTabOrder(fMeldungszeitpunkt2pB, fMErfasser);
    QWidget::setTabOrder(fMErfasser, fMName);
    QWidget::setTabOrder(fMName, fuebernehmenAnruferpB);
    QWidget::setTabOrder(fuebernehmenAnruferpB, fSName);

    retranslateUi(seite);
}

void ui_WasserEreignis::retranslateUi(QWidget* seite)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_WasserEreignis", text); };
    seite->setWindowTitle(tr("CWasserEreignis"));
    uebersetze("ui_WasserEreignis");
    LServicezeit->setText(tr("Servicezeit"));
    fAnlagepB->setText(tr("Anlage"));
    LAnlage->setText(tr("nicht zugewiesen"));
}

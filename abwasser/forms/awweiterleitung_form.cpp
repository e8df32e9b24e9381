// The designer part of the sewage forwarding page.
#include "abwasser/forms/awweiterleitung_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QGridLayout* innengrid(const char* name)
{
    auto* g = new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(0, 0, 0, 0);
    return g;
}

QPushButton* zeilenknopf(QWidget* seite, const QString& name, int breite)
{
    auto* k = new QPushButton(seite);
    k->setObjectName(name);
    // At most as wide as given; the height follows the font.
    k->setMaximumWidth(breite);
    return k;
}

CDatumLineEdit2* zeitfeld(QWidget* seite, const QString& name, int mindestbreite)
{
    auto* f = new CDatumLineEdit2(seite);
    f->setObjectName(name);
    f->setMinimumWidth(mindestbreite);
    f->setMaximumWidth(140);
    return f;
}

}  // namespace

void ui_AWWeiterleitung::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_AWWeiterleitung"));
    seite->resize(650, 404);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout1 = innengrid("gridLayout1");
    QGridLayout** innen[] = {&gridLayout4, &gridLayout5, &gridLayout6, &gridLayout7, nullptr,
                             nullptr,      nullptr,      &gridLayout2, &gridLayout3};
    const char* innennamen[] = {"gridLayout4", "gridLayout5", "gridLayout6", "gridLayout7", nullptr,
                                nullptr,       nullptr,       "gridLayout2", "gridLayout3"};
    for (int i = 0; i < 9; ++i) {
        const QString n = QString::number(i + 1);
        textLabel[i] = erzeuge_sektor_label(seite, qPrintable(QStringLiteral("textLabel") + n), false);
        gridLayout1->addWidget(textLabel[i], i, 0);
        fan[i] = new CLineEdit(seite);
        fan[i]->setObjectName(QStringLiteral("fan") + n);
        const bool expandierend = i == 0 || i == 7 || i == 8;
        fan[i]->setSizePolicy(QSizePolicy::Expanding, expandierend ? QSizePolicy::Expanding : QSizePolicy::Minimum);
        if (i == 2 || i == 3)
            fan[i]->setMaximumHeight(45);
        if (innen[i]) {
            *innen[i] = innengrid(innennamen[i]);
            ean[i] = new CComboBox(seite);
            ean[i]->setObjectName(QStringLiteral("ean") + n);
            ean[i]->setEditable(true);
            ean[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            (*innen[i])->addWidget(fan[i], 0, 0);
            (*innen[i])->addWidget(ean[i], 0, 1);
            gridLayout1->addLayout(*innen[i], i, 1);
        } else {
            gridLayout1->addWidget(fan[i], i, 1);
        }
        Lum[i] = erzeuge_sektor_label(seite, qPrintable(QStringLiteral("Lum") + n), true);
        Lum[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 0)
            Lum[i]->setMaximumWidth(30);
        gridLayout1->addWidget(Lum[i], i, 2);
        fum[i] = zeitfeld(seite, QStringLiteral("fum") + n, i == 0 ? 130 : 140);
        gridLayout1->addWidget(fum[i], i, 3);
        fanpB[i] = zeilenknopf(seite, QStringLiteral("fan%1pB").arg(n), 20);
        gridLayout1->addWidget(fanpB[i], i, 4);
        fanC[i] = zeilenknopf(seite, QStringLiteral("fan%1C").arg(n), 20);
        gridLayout1->addWidget(fanC[i], i, 5);
    }
    gridLayout->addLayout(gridLayout1, 0, 0);
    spacer_rechts = new QSpacerItem(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_rechts, 0, 1);
    line27 = erzeuge_sektor_linie(seite, "line27");
    gridLayout->addWidget(line27, 1, 0);

    gridLayout8 = innengrid("gridLayout8");
    struct SAbschluss {
        QLabel*& label;
        CDatumLineEdit2*& zeit;
        QPushButton*& jetzt;
        QPushButton*& leeren;
        const char* name;
        int spacerbreite;
    };
    SAbschluss abschluesse[] = {
        {Lgefahrenabwehr, fgefahrenabwehr, fgefahrenabwehrpB, fgefahrenabwehrC, "gefahrenabwehr", 231},
        {Labgeschlossen, fabgeschlossen, fabgeschlossenpB, fabgeschlossenC, "abgeschlossen", 231},
        {Larbeit_erledigt, farbeit_erledigt, farbeit_erledigtpB, farbeit_erledigtC, "arbeit_erledigt", 220}};
    int zeile = 0;
    for (SAbschluss& a : abschluesse) {
        const QString n = QString::fromLatin1(a.name);
        a.label = erzeuge_sektor_label(seite, qPrintable(QStringLiteral("L") + n), true);
        gridLayout8->addWidget(a.label, zeile, 0);
        a.zeit = zeitfeld(seite, QStringLiteral("f") + n, 140);
        gridLayout8->addWidget(a.zeit, zeile, 1);
        a.jetzt = zeilenknopf(seite, QStringLiteral("f%1pB").arg(n), 30);
        gridLayout8->addWidget(a.jetzt, zeile, 2);
        a.leeren = zeilenknopf(seite, QStringLiteral("f%1C").arg(n), 30);
        gridLayout8->addWidget(a.leeren, zeile, 3);
        gridLayout8->addItem(new QSpacerItem(a.spacerbreite, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), zeile,
                             4);
        ++zeile;
    }
    gridLayout->addLayout(gridLayout8, 2, 0);
    spacer_unten = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(spacer_unten, 3, 0);

    QWidget* kette[] = {fan[0], fanpB[0], fan[1], fanpB[1], fan[2], fanpB[2], fan[3], fanpB[3], fan[4],
                        fanpB[4], fan[5], fanpB[5], fan[6], fanpB[6], fanpB[7], fanpB[8], fum[0], fum[1],
                        fum[2], fum[3], fum[4], fum[5], fum[6], fum[7], fum[8]};
    for (size_t i = 0; i + 1 < std::size(kette); ++i)
        QWidget::setTabOrder(kette[i], kette[i + 1]);

    retranslateUi(seite);
}

void ui_AWWeiterleitung::retranslateUi(QWidget*)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_AWWeiterleitung", text); };
    const char* titel[] = {"Weitergeleitet Störungsersteinsatz an",
                           "Ankunft vor Ort von",
                           "Verständigung Störungsbehebung",
                           "Verständigung Störungskoordination",
                           "Verständigung Polizei",
                           "Verständigung Feuerwehr",
                           "Verständigung Notarzt",
                           "Verständigung zusätzliche Personen",
                           "Verständigung zusätzliche Personen"};
    for (int i = 0; i < 9; ++i) {
        textLabel[i]->setText(tr(titel[i]));
        Lum[i]->setText(tr("um"));
    }
    std::vector<QPushButton*> jetzt(fanpB.begin(), fanpB.end());
    jetzt.insert(jetzt.end(), {fgefahrenabwehrpB, fabgeschlossenpB, farbeit_erledigtpB});
    std::vector<QPushButton*> leeren(fanC.begin(), fanC.end());
    leeren.insert(leeren.end(), {fgefahrenabwehrC, fabgeschlossenC, farbeit_erledigtC});
    for (QPushButton* k : jetzt) {
        k->setText(tr("aZ"));
        k->setToolTip(tr("Aktuelle Zeit übernehmen"));
    }
    for (QPushButton* k : leeren) {
        k->setText(tr("C"));
        k->setToolTip(tr("Zeit löschen"));
    }
    Lgefahrenabwehr->setText(tr("Zeitpunkt der Gefahrenabwehr"));
    Labgeschlossen->setText(tr("Störungsbehebung abgeschlossen um"));
    Larbeit_erledigt->setText(tr("Arbeiten erledigt um"));
}

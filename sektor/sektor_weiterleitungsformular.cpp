// The designer part of the sectors' forwarding page; the sectors differ in
// the translation context, the layouts' names and a few sizes.
#include "sektor/sektor_weiterleitungsformular.h"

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

#include <vector>

QGridLayout* SSektorWeiterleitungsfelder::innengrid(const char* name)
{
    // The grid gets no parent here; it gains one when the caller adds it to another layout.
    auto* g = new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(0, 0, 0, 0);
    return g;
}

QPushButton* SSektorWeiterleitungsfelder::zeilenknopf(QWidget* seite, const QString& name, int breite)
{
    auto* k = new QPushButton(seite);
    k->setObjectName(name);
    k->setMaximumWidth(breite);
    return k;
}

void SSektorWeiterleitungsfelder::uebersetze(const char* kontext, const char* leeren_tipp)
{
    auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    // The order follows the row index, and the German words are also the lookup keys of the
    // translation, so changing one here loses its translated text.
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
    // Nine row buttons and three closing buttons, twelve in each list, get the same caption. All
    // of them must exist by now, because the pointers are used without a test.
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
        // An empty text also removes a tooltip set by an earlier call.
        k->setToolTip(leeren_tipp ? tr(leeren_tipp) : QString());
    }
    Lgefahrenabwehr->setText(tr("Zeitpunkt der Gefahrenabwehr"));
    Labgeschlossen->setText(tr("Störungsbehebung abgeschlossen um"));
    Larbeit_erledigt->setText(tr("Arbeiten erledigt um"));
}

namespace {

CDatumLineEdit2* zeitfeld(QWidget* seite, const QString& name, int mindestbreite)
{
    auto* f = new CDatumLineEdit2(seite);
    f->setObjectName(name);
    // A minimum of 140 fixes the width, as the maximum is 140 too; a minimum of 130 leaves ten
    // pixels to give.
    f->setMinimumWidth(mindestbreite);
    f->setMaximumWidth(140);
    return f;
}

}  // namespace

void ui_SektorWeiterleitung::setupUi(QWidget* seite, const SSektorWeiterleitungsnamen& namen)
{
    // Kept for retranslateUi, which can run again long after setupUi. Only the pointers are
    // copied, not the characters behind them.
    fnamen = namen;
    // A name that the page already has is kept.
    if (seite->objectName().isEmpty())
        seite->setObjectName(QString::fromLatin1(namen.kontext));
    seite->resize(namen.groesse);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    zeilengrid = innengrid(namen.zeilengrid);
    for (int i = 0; i < 9; ++i) {
        // Object names count from 1 while the arrays count from 0: index 0 makes textLabel1, fan1,
        // Lum1, fum1, fan1pB and fan1C.
        const QString n = QString::number(i + 1);
        textLabel[i] = erzeuge_sektor_label(seite, qPrintable(QStringLiteral("textLabel") + n), false);
        zeilengrid->addWidget(textLabel[i], i, 0);
        fan[i] = new CLineEdit(seite);
        fan[i]->setObjectName(QStringLiteral("fan") + n);
        // Rows 1, 8 and 9 may grow in height; rows 3 and 4 are capped at 45 pixels below.
        const bool expandierend = i == 0 || i == 7 || i == 8;
        fan[i]->setSizePolicy(QSizePolicy::Expanding, expandierend ? QSizePolicy::Expanding : QSizePolicy::Minimum);
        if (i == 2 || i == 3)
            fan[i]->setMaximumHeight(45);
        // A name for the inner grid is what gives a row its list. The line edit and the list then
        // share column 1 of the row grid through that inner grid; without a name the line edit
        // sits there alone, and ean and zeilengrids stay null.
        if (namen.innengrids[i]) {
            zeilengrids[i] = innengrid(namen.innengrids[i]);
            ean[i] = new CComboBox(seite);
            ean[i]->setObjectName(QStringLiteral("ean") + n);
            ean[i]->setEditable(true);
            ean[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            zeilengrids[i]->addWidget(fan[i], 0, 0);
            zeilengrids[i]->addWidget(ean[i], 0, 1);
            zeilengrid->addLayout(zeilengrids[i], i, 1);
        } else {
            zeilengrid->addWidget(fan[i], i, 1);
        }
        Lum[i] = erzeuge_sektor_label(seite, qPrintable(QStringLiteral("Lum") + n), true);
        Lum[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 0)
            Lum[i]->setMaximumWidth(30);
        zeilengrid->addWidget(Lum[i], i, 2);
        fum[i] = zeitfeld(seite, QStringLiteral("fum") + n, i == 0 ? 130 : 140);
        zeilengrid->addWidget(fum[i], i, 3);
        fanpB[i] = zeilenknopf(seite, QStringLiteral("fan%1pB").arg(n), 20);
        zeilengrid->addWidget(fanpB[i], i, 4);
        fanC[i] = zeilenknopf(seite, QStringLiteral("fan%1C").arg(n), 20);
        zeilengrid->addWidget(fanC[i], i, 5);
    }
    gridLayout->addLayout(zeilengrid, 0, 0);
    // This expanding spacer takes up spare width to the right of the rows, spacer_unten the spare
    // height below.
    spacer_rechts = new QSpacerItem(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_rechts, 0, 1);
    line27 = erzeuge_sektor_linie(seite, "line27");
    gridLayout->addWidget(line27, 1, 0);

    abschlussgrid = innengrid(namen.abschlussgrid);
    // The members are references to the pointers of the form, so an assignment through an entry in
    // the loop below sets the form's own field, such as fgefahrenabwehr.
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
        {Larbeit_erledigt, farbeit_erledigt, farbeit_erledigtpB, farbeit_erledigtC, "arbeit_erledigt", namen.letzte_spacerbreite}};
    int zeile = 0;
    for (SAbschluss& a : abschluesse) {
        // One base name yields the four object names: gefahrenabwehr gives Lgefahrenabwehr,
        // fgefahrenabwehr, fgefahrenabwehrpB and fgefahrenabwehrC.
        const QString n = QString::fromLatin1(a.name);
        a.label = erzeuge_sektor_label(seite, qPrintable(QStringLiteral("L") + n), true);
        abschlussgrid->addWidget(a.label, zeile, 0);
        a.zeit = zeitfeld(seite, QStringLiteral("f") + n, 140);
        abschlussgrid->addWidget(a.zeit, zeile, 1);
        a.jetzt = zeilenknopf(seite, QStringLiteral("f%1pB").arg(n), 30);
        abschlussgrid->addWidget(a.jetzt, zeile, 2);
        a.leeren = zeilenknopf(seite, QStringLiteral("f%1C").arg(n), 30);
        abschlussgrid->addWidget(a.leeren, zeile, 3);
        abschlussgrid->addItem(new QSpacerItem(a.spacerbreite, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), zeile,
                             4);
        ++zeile;
    }
    gridLayout->addLayout(abschlussgrid, 2, 0);
    spacer_unten = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(spacer_unten, 3, 0);

    // The keyboard order goes through name field and take-over button of rows 1 to 7, then the
    // take-over buttons of rows 8 and 9, then the nine time fields. The widgets must have been
    // created before, and in the same window, for setTabOrder to link them.
    QWidget* kette[] = {fan[0], fanpB[0], fan[1], fanpB[1], fan[2], fanpB[2], fan[3], fanpB[3], fan[4],
                        fanpB[4], fan[5], fanpB[5], fan[6], fanpB[6], fanpB[7], fanpB[8], fum[0], fum[1],
                        fum[2], fum[3], fum[4], fum[5], fum[6], fum[7], fum[8]};
    // Each step links a neighbouring pair, so 25 entries make 24 links; i + 1 keeps the last step
    // inside the array.
    for (size_t i = 0; i + 1 < std::size(kette); ++i)
        QWidget::setTabOrder(kette[i], kette[i + 1]);

    // Comes last, because uebersetze writes into the captions and buttons created above.
    retranslateUi(seite);
}

void ui_SektorWeiterleitung::retranslateUi(QWidget* seite)
{
    // Without a title the window keeps the one it has.
    if (fnamen.titel)
        seite->setWindowTitle(QCoreApplication::translate(fnamen.kontext, fnamen.titel));
    uebersetze(fnamen.kontext, fnamen.leeren_tipp);
}

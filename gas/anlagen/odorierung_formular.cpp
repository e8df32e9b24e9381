/*
 * Builds the odorisation page by hand: setupUi creates the widgets, names them and puts them into
 * two nested grids, then has retranslateUi fill in the texts. The outer grid holds the
 * house-connection count, the inner grid and the footnotes; the inner grid has two heading rows
 * and one row per odorant. Row n of the widget arrays takes its caption from entry n of the
 * odorant table. Object names matter beyond display, because slots are connected by name at the
 * end.
 */
#include "gas/anlagen/odorierung_formular.h"

#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// Context and source text together form the key of a translation; without a match translate()
// returns the source text.
QString tr_odo(const char* text) { return QCoreApplication::translate("odorierung", text); }

QLabel* ueberschrift(QWidget* form, const char* name, int breite, int hoehe)
{
    auto* l = new QLabel(form);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    f.setWeight(75);
    l->setFont(f);
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    l->setMinimumSize(breite, hoehe);
    l->setWordWrap(false);
    return l;
}

QLabel* unterschrift(QWidget* form, const char* name)
{
    auto* l = new QLabel(form);
    l->setObjectName(QLatin1String(name));
    return l;
}

QSpacerItem* fest(int breite, int hoehe) { return new QSpacerItem(breite, hoehe, QSizePolicy::Fixed, QSizePolicy::Minimum); }

CLineEdit* feld(QWidget* form, const QString& name, int hoechstens)
{
    auto* e = new CLineEdit(form, CQString());
    e->setObjectName(name);
    e->setMaximumWidth(hoechstens);
    return e;
}

// Word with a superscript footnote mark.
QString hochgestellt(const char* wort, int marke)
{
    // The first arg() fills %1 and the second %2, so "Dos." with mark 1 gives the word followed by
    // a raised 1. The word is read as Latin-1 and not escaped, so it must hold plain ASCII without
    // markup characters.
    return QStringLiteral("<html><head/><body><p>%1<span style=\" vertical-align:super;\">%2</span></p></body></html>")
        .arg(QLatin1String(wort))
        .arg(marke);
}

}  // namespace

void Ui_odorierung::setupUi(QWidget* odorierung)
{
    if (odorierung->objectName().isEmpty())
        odorierung->setObjectName(QStringLiteral("odorierung"));
    odorierung->resize(1093, 476);
    odorierung->setMinimumSize(380, 270);

    // With the form as parent this grid becomes the form's layout; the inner grid has no parent
    // until addLayout puts it in.
    gridLayout_2 = new QGridLayout(odorierung);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    LArt_2 = ueberschrift(odorierung, "LArt_2", 150, 30);
    gridLayout_2->addWidget(LArt_2, 0, 0);
    fha = new CLineEdit(odorierung, CQString());
    fha->setObjectName(QStringLiteral("fha"));
    fha->setMinimumWidth(60);
    fha->setMaximumWidth(60);
    gridLayout_2->addWidget(fha, 0, 1);
    gridLayout_2->addItem(new QSpacerItem(367, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    LArt = ueberschrift(odorierung, "LArt", 150, 40);
    gridLayout->addWidget(LArt, 0, 0);
    Lvon = ueberschrift(odorierung, "Lvon", 0, 20);
    gridLayout->addWidget(Lvon, 0, 2);
    Lbis = ueberschrift(odorierung, "Lbis", 0, 20);
    gridLayout->addWidget(Lbis, 0, 4);
    LMess1 = ueberschrift(odorierung, "LMess1", 0, 30);
    // Spans columns 6 to 8, minimum, mean and maximum; the dosing in column 9 stays outside the
    // heading.
    gridLayout->addWidget(LMess1, 0, 6, 1, 3);
    LMess2 = ueberschrift(odorierung, "LMess2", 0, 20);
    gridLayout->addWidget(LMess2, 0, 11, 1, 3);
    LMess3 = ueberschrift(odorierung, "LMess3", 0, 20);
    gridLayout->addWidget(LMess3, 0, 16, 1, 2);
    // Holds the addresses of the label members, so that the loop can create each label and store
    // it in its member.
    const std::pair<QLabel**, const char*> zweite[] = {
        {&LMin1, "LMin1"}, {&LMit1, "LMit1"}, {&LMax1, "LMax1"}, {&LDos1, "LDos1"},
        {&LMin2, "LMin2"}, {&LMit2, "LMit2"}, {&LMax2, "LMax2"}, {&LDos2, "LDos2"},
        {&LAnzahl, "LAnzahl"}, {&LMessungen, "LMessungen"}, {&LEigen, "LEigen"}, {&LDienstleister, "LDienstleister"},
    };
    // Runs parallel to zweite: entry 4, LMin2, goes to column 11. Columns 10 and 15 are left out
    // because the odorant rows put spacers there.
    const int zweite_spalten[] = {6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19};
    for (int i = 0; i < 12; ++i) {
        *zweite[i].first = unterschrift(odorierung, zweite[i].second);
        gridLayout->addWidget(*zweite[i].first, 1, zweite_spalten[i]);
    }

    // Value numbers in column order: 1, 2, 3, 7, gap, 4, 5, 6, 8.
    const int mess_spalten[8] = {6, 7, 8, 11, 12, 13, 9, 14};
    for (int n = 0; n < kOdoranten; ++n) {
        // Rows 0 and 1 hold the headings, so odorant 1 (n = 0) sits in row 2 and odorant 7 in row
        // 8.
        const int zeile = n + 2;
        const QString nr = QString::number(n + 1);
        fodocB[n] = new QCheckBox(odorierung);
        fodocB[n]->setObjectName(QStringLiteral("fodo%1cB").arg(nr));
        gridLayout->addWidget(fodocB[n], zeile, 0);
        gridLayout->addItem(fest(20, 20), zeile, 1);
        fvon[n] = new QDateEdit(odorierung);
        fvon[n]->setObjectName(QStringLiteral("fvon") + nr);
        gridLayout->addWidget(fvon[n], zeile, 2);
        gridLayout->addItem(fest(13, 20), zeile, 3);
        fbis[n] = new QDateEdit(odorierung);
        fbis[n]->setObjectName(QStringLiteral("fbis") + nr);
        gridLayout->addWidget(fbis[n], zeile, 4);
        gridLayout->addItem(fest(13, 20), zeile, 5);
        // Creates the fields in column order, which also gives the default tab order. -1 stands
        // for the spacer in column 10. For n = 0, k = 6 gives fmess17 in column 9, beside
        // measurement 1, and k = 7 gives fmess18 in column 14.
        for (int k : {0, 1, 2, 6, -1, 3, 4, 5, 7}) {
            if (k < 0) {
                gridLayout->addItem(fest(13, 13), zeile, 10);
                continue;
            }
            fmess[n][k] = feld(odorierung, QStringLiteral("fmess%1%2").arg(nr).arg(k + 1), 40);
            gridLayout->addWidget(fmess[n][k], zeile, mess_spalten[k]);
        }
        gridLayout->addItem(fest(13, 13), zeile, 15);
        fanzahl[n] = feld(odorierung, QStringLiteral("fanzahl") + nr, 40);
        gridLayout->addWidget(fanzahl[n], zeile, 16);
        fAnzM[n] = feld(odorierung, QStringLiteral("fAnzM") + nr, 40);
        gridLayout->addWidget(fAnzM[n], zeile, 17);
        fEigen[n] = feld(odorierung, QStringLiteral("fEigen") + nr, 40);
        gridLayout->addWidget(fEigen[n], zeile, 18);
        fDienst[n] = feld(odorierung, QStringLiteral("fDienst") + nr, 40);
        gridLayout->addWidget(fDienst[n], zeile, 19);
    }
    gridLayout_2->addLayout(gridLayout, 1, 0, 1, 3);
    gridLayout_2->addItem(new QSpacerItem(38, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    for (int i = 0; i < 5; ++i) {
        // The byte array has to stay alive while ueberschrift reads its pointer. i = 0 gives
        // LHinweis1 in row 2 and i = 4 gives LHinweis5 in row 6; row 7 takes the spare height.
        const QByteArray name = "LHinweis" + QByteArray::number(i + 1);
        LHinweis[i] = ueberschrift(odorierung, name.constData(), 150, 20);
        gridLayout_2->addWidget(LHinweis[i], i + 2, 0, 1, 3);
    }
    gridLayout_2->addItem(new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);

    retranslateUi(odorierung);
    // Matches slots of the form to children by object name, so it has to run after the children
    // exist and carry their names.
    QMetaObject::connectSlotsByName(odorierung);
}

// Uses the widgets unchecked, so setupUi must have created them. It sets texts only and may be
// called again after a language change.
void Ui_odorierung::retranslateUi(QWidget* odorierung)
{
    odorierung->setWindowTitle(tr_odo("ui_odorierung"));
    LArt_2->setText(tr_odo("Anzahl Hausanschl\303\274sse Teilnetz:"));
    LArt->setText(tr_odo("Art der Odorierung"));
    Lvon->setText(tr_odo("Zeitraum von"));
    Lbis->setText(tr_odo("bis"));
    LMess1->setText(tr_odo("<html><head/><body><p><span style=\" font-weight:600;\">1. Kontrollmes-</span></p>"
                           "<p><span style=\" font-weight:600;\">sung in [mg/m</span><span style=\" font-weight:600; "
                           "vertical-align:super;\">3</span><span style=\" font-weight:600;\">]</span></p></body></html>"));
    LMess2->setText(tr_odo("<html><head/><body><p><span style=\" font-weight:600;\">2. Kontrollmes-</span></p>"
                           "<p><span style=\" font-weight:600;\">sung in [mg/m</span><span style=\" font-weight:600; "
                           "vertical-align:super;\">3</span><span style=\" font-weight:600;\">]</span></p></body></html>"));
    LMess3->setText(tr_odo("<html><head/><body><p><span style=\" font-weight:600;\">Messpunkte</span></p></body></html>"));
    LMin1->setText(tr_odo("Min."));
    LMit1->setText(tr_odo("Mittel"));
    LMax1->setText(tr_odo("Max."));
    // The finished HTML is the translation source text, so a change to hochgestellt also changes
    // the keys. The temporary byte array lives until the end of the statement, long enough for
    // translate().
    LDos1->setText(tr_odo(hochgestellt("Dos.", 1).toUtf8().constData()));
    LMin2->setText(tr_odo("Min."));
    LMit2->setText(tr_odo("Mittel"));
    LMax2->setText(tr_odo("Max."));
    LDos2->setText(tr_odo(hochgestellt("Dos.", 1).toUtf8().constData()));
    LAnzahl->setText(tr_odo(hochgestellt("Anzahl", 2).toUtf8().constData()));
    LMessungen->setText(tr_odo(hochgestellt("Anz. Mess.", 3).toUtf8().constData()));
    LEigen->setText(tr_odo(hochgestellt("Eigenmess.", 4).toUtf8().constData()));
    LDienstleister->setText(tr_odo(hochgestellt("Mess. Dienstl.", 5).toUtf8().constData()));
    static const char* const hinweise[5] = {
        "<html><head/><body><p><span style=\" vertical-align:super;\">1</span> mittl. Dosierung [ug/m"
        "<span style=\" vertical-align:super;\">3</span>]  (Angabe nur dann erforderlich, wenn die Odorierung "
        "im eigenen Netz erfolgt)</p></body></html>",
        "<html><head/><body><p><span style=\" vertical-align:super;\">2</span> Anzahl der Messpunkte</p></body></html>",
        "<html><head/><body><p><span style=\" vertical-align:super;\">3</span> Messungen pro Messpunkt</p></body></html>",
        "<html><head/><body><p><span style=\" vertical-align:super;\">4</span> Eigenmessungen</p></body></html>",
        "<html><head/><body><p><span style=\" vertical-align:super;\">5 </span>Messung durch Dienstleister</p></body></html>",
    };
    for (int i = 0; i < 5; ++i)
        LHinweis[i]->setText(tr_odo(hinweise[i]));
    for (int n = 0; n < kOdoranten; ++n) {
        // The five blanks in front are part of the caption and of the translation key, unlike on
        // the statistics page, which looks up the bare name.
        const QByteArray text = QByteArray("     ") + gib_odorant_spalten()[n].name;
        fodocB[n]->setText(tr_odo(text.constData()));
    }
}

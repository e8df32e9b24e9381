/*
 * Builds the statistics page: setupUi creates a table with one row per odorant and a button under
 * it, and retranslateUi sets the texts. Two small grids nested in the table hold the headings of
 * the report counts and of their breakdown. The page shows and does not edit: the dates are
 * disabled and the figures are labels. setupUi has to run first, since retranslateUi uses the
 * widgets unchecked.
 */
#include "gas/anlagen/odorierung_statistik_formular.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QString tr_stat(const char* text) { return QCoreApplication::translate("odorierung_statistik", text); }

// Index k of a result label gives its name suffix and its column: g, f and b are the counts in
// columns 6 to 8, 1 to 4 the breakdown in columns 10 to 13.
constexpr char kSuffixe[7] = {'g', 'f', 'b', '1', '2', '3', '4'};

// A main heading gets bold type, a fixed horizontal policy and the minimum height; with haupt
// false the label stays plain and hoehe has no effect.
QLabel* kopf(QWidget* form, const char* name, bool haupt, int hoehe = 20)
{
    auto* l = new QLabel(form);
    l->setObjectName(QLatin1String(name));
    if (haupt) {
        QFont f = l->font();
        f.setBold(true);
        f.setWeight(75);
        l->setFont(f);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        l->setWordWrap(false);
        l->setMinimumHeight(hoehe);
    }
    return l;
}

QSpacerItem* fest(int breite, int hoehe) { return new QSpacerItem(breite, hoehe, QSizePolicy::Fixed, QSizePolicy::Minimum); }

// Heading of one or two lines, bold at 8 pt.
QString fett(const char* zeile1, const char* zeile2 = nullptr)
{
    auto absatz = [](const char* t) {
        return QStringLiteral("<p><span style=\" font-size:8pt; font-weight:600;\">%1</span></p>")
            .arg(QString::fromUtf8(t));
    };
    // The texts go into the HTML unescaped, so they must not contain markup characters of their
    // own.
    QString text = QStringLiteral("<html><head/><body>") + absatz(zeile1);
    if (zeile2)
        text += absatz(zeile2);
    return text + QStringLiteral("</body></html>");
}

}  // namespace

void Ui_odorierung_statistik::setupUi(QWidget* odorierung_statistik)
{
    QWidget* w = odorierung_statistik;
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("odorierung_statistik"));
    w->resize(774, 301);
    w->setMinimumSize(380, 270);
    gridLayout_4 = new QGridLayout(w);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(6);
    gridLayout_4->setContentsMargins(11, 11, 11, 11);
    gridLayout_3 = new QGridLayout();
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(6);

    LArt = kopf(w, "LArt", true, 40);
    // Covers rows 0 and 1 of the name and spacer columns; the nested heading grids span the same
    // two rows, so the odorants start in row 2.
    gridLayout_3->addWidget(LArt, 0, 0, 2, 2);
    Lzeitraum = kopf(w, "Lzeitraum", true);
    gridLayout_3->addWidget(Lzeitraum, 0, 2);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    LMess1 = kopf(w, "LMess1", true);
    gridLayout->addWidget(LMess1, 0, 0, 1, 3);
    LMin1 = kopf(w, "LMin1", false);
    gridLayout->addWidget(LMin1, 1, 0);
    LMit1 = kopf(w, "LMit1", false);
    gridLayout->addWidget(LMit1, 1, 1);
    LMax1 = kopf(w, "LMax1", false);
    gridLayout->addWidget(LMax1, 1, 2);
    gridLayout_3->addLayout(gridLayout, 0, 6, 2, 3);

    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    LMess2 = kopf(w, "LMess2", true);
    gridLayout_2->addWidget(LMess2, 0, 0, 1, 4);
    LMin2 = kopf(w, "LMin2", false);
    gridLayout_2->addWidget(LMin2, 1, 0);
    LMit2 = kopf(w, "LMit2", false);
    gridLayout_2->addWidget(LMit2, 1, 1);
    LMax2 = kopf(w, "LMax2", false);
    gridLayout_2->addWidget(LMax2, 1, 2);
    LMax2_2 = kopf(w, "LMax2_2", false);
    gridLayout_2->addWidget(LMax2_2, 1, 3);
    // Columns 10 to 13 lie above the four breakdown labels; column 9 stays free for the spacer of
    // the odorant rows.
    gridLayout_3->addLayout(gridLayout_2, 0, 10, 2, 4);

    Lvon_2 = kopf(w, "Lvon_2", true);
    gridLayout_3->addWidget(Lvon_2, 1, 2);
    Lbis = kopf(w, "Lbis", true);
    gridLayout_3->addWidget(Lbis, 1, 4);

    for (int n = 0; n < kOdoranten; ++n) {
        const int zeile = n + 2;
        const QString nr = QString::number(n + 1);
        Lodo[n] = new QLabel(w);
        Lodo[n]->setObjectName(QStringLiteral("Lodo") + nr);
        // Plain text keeps Qt from guessing rich text in the name; the headings rely on that guess
        // for their HTML.
        Lodo[n]->setTextFormat(Qt::PlainText);
        // One label is enough to widen the whole name column, as a grid column is at least as wide
        // as its widest cell needs.
        if (n == kOdoranten - 1)
            Lodo[n]->setMinimumWidth(100);
        gridLayout_3->addWidget(Lodo[n], zeile, 0);
        gridLayout_3->addItem(fest(20, 20), zeile, 1);
        // Captures by reference, which holds because it is called only within this pass of the
        // loop.
        auto datum = [&](const QString& name, int spalte) {
            auto* d = new QDateEdit(w);
            d->setObjectName(name);
            d->setEnabled(false);
            d->setButtonSymbols(QAbstractSpinBox::NoButtons);
            gridLayout_3->addWidget(d, zeile, spalte);
            return d;
        };
        fvon[n] = datum(QStringLiteral("fvon") + nr, 2);
        gridLayout_3->addItem(fest(13, 20), zeile, 3);
        fbis[n] = datum(QStringLiteral("fbis") + nr, 4);
        gridLayout_3->addItem(fest(13, 20), zeile, 5);
        for (int k = 0; k < 7; ++k) {
            if (k == 3)
                gridLayout_3->addItem(fest(13, 13), zeile, 9);
            auto* l = new QLabel(w);
            // Row number and suffix run together: odorant 1 with suffix 4 is Lodo14. The names are
            // sure to stay distinct only while odorant numbers have one digit.
            l->setObjectName(QStringLiteral("Lodo") + nr + QLatin1Char(kSuffixe[k]));
            l->setFrameShape(QFrame::Box);
            l->setTextFormat(Qt::PlainText);
            // Skips column 9: k = 2 goes to column 8, k = 3 to column 10 and k = 6 to column 13.
            gridLayout_3->addWidget(l, zeile, k < 3 ? 6 + k : 7 + k);
            Lergebnis[n][k] = l;
        }
    }

    gridLayout_4->addLayout(gridLayout_3, 0, 0, 1, 2);
    gridLayout_4->addItem(new QSpacerItem(46, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout_4->addItem(new QSpacerItem(646, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    pBBerechnen = new QPushButton(w);
    pBBerechnen->setObjectName(QStringLiteral("pBBerechnen"));
    gridLayout_4->addWidget(pBBerechnen, 1, 1);
    gridLayout_4->addItem(new QSpacerItem(20, 64, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    retranslateUi(w);
    QMetaObject::connectSlotsByName(w);
}

void Ui_odorierung_statistik::retranslateUi(QWidget* odorierung_statistik)
{
    odorierung_statistik->setWindowTitle(tr_stat("ui_odorierung_statistik"));
    const std::pair<QLabel*, QString> koepfe[] = {
        {LArt, fett("Art der ", "Odorierung")},
        {Lzeitraum, fett("Zeitraum ")},
        {Lvon_2, fett("von")},
        {Lbis, fett("bis")},
        {LMess1, fett("Anzahl Geruchsmeldungen")},
        {LMin1, fett("Gesamtm.")},
        {LMit1, fett("Fehlm.")},
        {LMax1, fett("Best\303\244t. M.")},
        {LMess2, fett("von den beststätigte Meldungen")},
        {LMin2, fett("HA", "innen")},
        {LMit2, fett("HA", "au\303\237en")},
        {LMax2, fett("Insta.-", "anlage")},
        {LMax2_2, fett("Versorg.-", "leitung")},
    };
    // The complete HTML is the translation source text, so changes in fett change the keys as
    // well.
    for (const auto& [label, text] : koepfe)
        label->setText(tr_stat(text.toUtf8().constData()));
    for (int n = 0; n < kOdoranten; ++n) {
        Lodo[n]->setText(tr_stat(gib_odorant_spalten()[n].name));
        // Puts the label's object name in as text, so figures have to be set after this call and
        // again after a retranslation.
        for (QLabel* l : Lergebnis[n])
            l->setText(tr_stat(l->objectName().toUtf8().constData()));
    }
    pBBerechnen->setText(tr_stat("Berechnen "));
}

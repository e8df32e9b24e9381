/*
 * Lays out the list of voltage dips in two separate parts: a head with the button for a new entry
 * and the column captions, and a row of input fields for one dip. Both parts use the same ten grid
 * columns, so the caption in column n belongs to the field in column n, and a column added or
 * moved in one must be changed in the other. In each part setupUi creates the widgets as children
 * of the given widget and calls retranslateUi last.
 */
#include "zevav/entry/einbruch_form.h"

#include "foundation/widgets/cdatumlineedit2.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

QFrame* senkrechte_linie(QWidget* eltern, const char* name)
{
    auto* linie = new QFrame(eltern);
    linie->setObjectName(QString::fromLatin1(name));
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

// A breite of 0 leaves the width to the caller. Word wrap is off so that captions break just at
// their "\n", which the line count in schaffe_zeilenplatz relies on.
QLabel* kopflabel(QWidget* kopf, const char* name, int breite)
{
    auto* label = new QLabel(kopf);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(false);
    if (breite > 0) label->setFixedWidth(breite);
    return label;
}

// As with kopflabel, a breite of 0 sets no width, and the caller then gives its own limits.
QLineEdit* edit(QWidget* zeile, const char* name, int breite)
{
    auto* feld = new QLineEdit(zeile);
    feld->setObjectName(QString::fromLatin1(name));
    if (breite > 0) feld->setFixedWidth(breite);
    return feld;
}

}  // namespace

// Reserves height for the text the label holds now, so it has to be called after setText().
// "Rest-\nspannung\n[%]" has two breaks and thus three lines; with a font height of 16 and no
// margin or frame that makes 48 pixels. An empty text still counts as one line.
void ui_EinbruchHead::schaffe_zeilenplatz(QLabel* label)
{
    // Every line at the font's full height.
    const int zeilen = label->text().count(QLatin1Char('\n')) + 1;
    label->setMinimumHeight(label->fontMetrics().height() * zeilen + 2 * label->margin() +
                            2 * label->frameWidth());
}

void ui_EinbruchHead::setupUi(QWidget* kopf)
{
    if (kopf->objectName().isEmpty()) kopf->setObjectName(QStringLiteral("ui_EinbruchHead"));
    kopf->resize(960, 137);
    kopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout = new QGridLayout(kopf);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    neuButton = new QPushButton(kopf);
    neuButton->setObjectName(QStringLiteral("neuButton"));
    gridLayout->addWidget(neuButton, 0, 0, 1, 4);

    line5_2 = new QFrame(kopf);
    line5_2->setObjectName(QStringLiteral("line5_2"));
    line5_2->setFrameShape(QFrame::HLine);
    line5_2->setFrameShadow(QFrame::Sunken);
    // Spans all ten columns, 0 to 9, so the rule covers the full width of the captions below it.
    gridLayout->addWidget(line5_2, 1, 0, 1, 10);

    // Keeps column 0 open in the caption row, where the entry rows have their delete button.
    gridLayout->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 0);
    line5 = senkrechte_linie(kopf, "line5");
    gridLayout->addWidget(line5, 2, 1);
    Lbegin = kopflabel(kopf, "Lbegin", 110);
    gridLayout->addWidget(Lbegin, 2, 2);
    Ldauer = kopflabel(kopf, "Ldauer", 55);
    gridLayout->addWidget(Ldauer, 2, 3);
    LRestpannung = kopflabel(kopf, "LRestpannung", 60);
    gridLayout->addWidget(LRestpannung, 2, 4);
    LWerkslast = kopflabel(kopf, "LWerkslast", 85);
    gridLayout->addWidget(LWerkslast, 2, 5);
    LWerkslastausfall = kopflabel(kopf, "LWerkslastausfall", 60);
    gridLayout->addWidget(LWerkslastausfall, 2, 6);
    LAbgaenge = kopflabel(kopf, "LAbgaenge", 85);
    gridLayout->addWidget(LAbgaenge, 2, 7);
    // Caption of the comment column, despite its name. It gets a minimum instead of a fixed width
    // and may expand, so this column takes up the spare width of the head.
    Ldauer_2 = kopflabel(kopf, "Ldauer_2", 0);
    Ldauer_2->setMinimumWidth(55);
    Ldauer_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout->addWidget(Ldauer_2, 2, 8);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 9);

    // Comes last because it dereferences the button and every caption label.
    retranslateUi(kopf);
}

void ui_EinbruchHead::retranslateUi(QWidget* kopf)
{
    (void)kopf;
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_EinbruchHead", text); };
    neuButton->setText(tr("Neuer Spannungseinbruch"));
    Lbegin->setText(tr("Beginn"));
    Ldauer->setText(tr("Dauer\n[Millisek.]"));
    LRestpannung->setText(tr("Rest-\nspannung\n[%]"));
    LRestpannung->setToolTip(tr("Datenfeld RN1"));
    LWerkslast->setText(tr("Werkslast\n[MW]"));
    LWerkslastausfall->setText(tr("Werkslast-\nausfall\n[MW]"));
    LAbgaenge->setText(tr("Gestörte\nLV-Abgänge"));
    Ldauer_2->setText(tr("Kommentar"));
    // The heights are worked out again with each change of text, as a translation may have a
    // different number of lines. A new caption has to be added to this list as well.
    for (QLabel* l : {Lbegin, Ldauer, LRestpannung, LWerkslast, LWerkslastausfall, LAbgaenge, Ldauer_2})
        schaffe_zeilenplatz(l);
}

void ui_EinbruchItem::setupUi(QWidget* zeile)
{
    if (zeile->objectName().isEmpty()) zeile->setObjectName(QStringLiteral("ui_EinbruchItem"));
    zeile->resize(960, 49);
    // Limits the row's height so that a few entries in a tall window are not stretched.
    zeile->setMaximumHeight(60);
    zeile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout = new QGridLayout(zeile);
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(1);
    gridLayout->setContentsMargins(1, 1, 1, 1);

    fdeleteButton = new QPushButton(zeile);
    fdeleteButton->setObjectName(QStringLiteral("fdeleteButton"));
    fdeleteButton->setFlat(true);
    fdeleteButton->setFixedSize(16, 16);
    fdeleteButton->setIconSize(QSize(16, 16));
    gridLayout->addWidget(fdeleteButton, 0, 0);
    line4 = senkrechte_linie(zeile, "line4");
    gridLayout->addWidget(line4, 0, 1);

    fbeginDatumEdit2 = new CDatumLineEdit2(zeile, CQString("fbeginDatumEdit2"));
    fbeginDatumEdit2->setObjectName(QStringLiteral("fbeginDatumEdit2"));
    fbeginDatumEdit2->setFixedWidth(110);
    gridLayout->addWidget(fbeginDatumEdit2, 0, 2);
    fdauerE = edit(zeile, "fdauerE", 60);
    gridLayout->addWidget(fdauerE, 0, 3);
    fRestpannungE = edit(zeile, "fRestpannungE", 60);
    gridLayout->addWidget(fRestpannungE, 0, 4);
    fWerkslastE = edit(zeile, "fWerkslastE", 85);
    gridLayout->addWidget(fWerkslastE, 0, 5);
    // Unlike its neighbours this field has an upper limit of 60 instead of a fixed width, so the
    // layout may make it narrower.
    fWerkslastausfallE = edit(zeile, "fWerkslastausfallE", 0);
    fWerkslastausfallE->setMaximumWidth(60);
    gridLayout->addWidget(fWerkslastausfallE, 0, 6);
    fAbgaengeE = edit(zeile, "fAbgaengeE", 85);
    gridLayout->addWidget(fAbgaengeE, 0, 7);
    fKommentarE = edit(zeile, "fKommentarE", 0);
    fKommentarE->setMinimumWidth(100);
    // The comment field absorbs the extra width of the row, matching the expanding caption in the
    // head.
    fKommentarE->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(fKommentarE, 0, 8);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 9);

    // Links the first three fields explicitly. The others follow in Qt's default order, which is
    // the order of creation, so they should go on being created from left to right.
    QWidget::setTabOrder(fbeginDatumEdit2, fdauerE);
    QWidget::setTabOrder(fdauerE, fRestpannungE);
    retranslateUi(zeile);
}

// Nothing to translate: the captions are in the head, and the fields hold data that a change of
// language must not touch.
void ui_EinbruchItem::retranslateUi(QWidget* zeile) { (void)zeile; }

// The designer part of the district-heating event page.
#include "fernwaerme/forms/fwereignis_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QLabel* feldlabel(QWidget* seite, const char* name)
{
    // The sizes are minimums: the text decides.
    return erzeuge_sektor_label(seite, name, true);
}

// The object name repeats the member's name, so the field can be found by it with findChild. The
// parent owns the field; the caller still has to place it in a grid.
CLineEdit* zeile(QWidget* seite, const char* name)
{
    auto* feld = new CLineEdit(seite);
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

// With an owner the grid becomes that widget's layout at once; without one it belongs to nobody
// until the caller adds it to another layout. The margin applies to all four sides: 11 for the
// page and the frames, 0 for nested grids, which would otherwise indent their content a second
// time.
QGridLayout* grid(const char* name, QWidget* besitzer = nullptr, int rand = 0)
{
    auto* g = besitzer ? new QGridLayout(besitzer) : new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(rand, rand, rand, rand);
    return g;
}

// The minimum width counts twice, since the two address frames stand side by side: 410 + 6 spacing
// + 410 makes the inner grid at least 826 pixels wide.
QFrame* rahmen(QWidget* seite, const char* name)
{
    auto* f = new QFrame(seite);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    f->setMinimumWidth(410);
    return f;
}

}  // namespace

// Builds the page from top to bottom in an inner grid of four columns and rows 0 to 6. Call it
// once per page: a widget takes only one layout, and a second call would create every field again
// and redirect the members to the new ones. Signals are not connected here.
void ui_FWEreignis::setupUi(QWidget* seite)
{
    seite->setObjectName(QStringLiteral("ui_FWEreignis"));
    seite->resize(948, 369);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    gridLayout_2 = grid("gridLayout_2", seite, 11);
    // Has no owner yet; it joins the page only with the addLayout near the end. Its widgets are
    // created with the page as parent, so they are owned in the meantime.
    gridLayout = grid("gridLayout");

    gridLayout1 = grid("gridLayout1");
    LMeldungszeitpunkt2 = erzeuge_sektor_label(seite, "LMeldungszeitpunkt2", true);
    gridLayout1->addWidget(LMeldungszeitpunkt2, 0, 0);
    fMeldungszeitpunkt2 = new CDatumLineEdit2(seite);
    fMeldungszeitpunkt2->setObjectName(QStringLiteral("fMeldungszeitpunkt2"));
    fMeldungszeitpunkt2->setMinimumWidth(140);
    gridLayout1->addWidget(fMeldungszeitpunkt2, 0, 1);
    fMeldungszeitpunkt2pB = new QPushButton(seite);
    fMeldungszeitpunkt2pB->setObjectName(QStringLiteral("fMeldungszeitpunkt2pB"));
    fMeldungszeitpunkt2pB->setMaximumWidth(20);
    gridLayout1->addWidget(fMeldungszeitpunkt2pB, 0, 2);
    // Takes the spare width in column 3, which keeps the time field and its small button together
    // on the left.
    gridLayout1->addItem(new QSpacerItem(71, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    LMeldungserfasser = erzeuge_sektor_label(seite, "LMeldungserfasser", true);
    gridLayout1->addWidget(LMeldungserfasser, 1, 0);
    fMErfasser = new CLineEdit(seite);
    fMErfasser->setObjectName(QStringLiteral("fMErfasser"));
    fMErfasser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fMErfasser->setMinimumWidth(280);
    // Spans columns 1 to 3, so the name runs below the time field, the button and the spacer.
    gridLayout1->addWidget(fMErfasser, 1, 1, 1, 3);
    gridLayout->addLayout(gridLayout1, 0, 0, 1, 2);
    // Fills columns 2 and 3 beside the header block, which occupies only columns 0 and 1.
    gridLayout->addItem(new QSpacerItem(447, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 1, 2);

    line20 = erzeuge_sektor_linie(seite, "line20");
    gridLayout->addWidget(line20, 1, 0, 1, 4);

    frame7 = rahmen(seite, "frame7");
    // The frame has its own grid, so the widths of its columns do not depend on those of the page.
    // It uses five columns, 0 to 4.
    gridLayout2 = grid("gridLayout2", frame7, 11);
    LMeldeadresse = erzeuge_sektor_label(frame7, "LMeldeadresse", true);
    LMeldeadresse->setMinimumHeight(30);
    gridLayout2->addWidget(LMeldeadresse, 0, 0);
    LMTelefon = feldlabel(frame7, "LMTelefon");
    gridLayout2->addWidget(LMTelefon, 0, 2);
    fMTelefon = zeile(frame7, "fMTelefon");
    fMTelefon->setMinimumWidth(120);
    // Shares row 0 with the frame's caption; the fault site's frame has no telephone and therefore
    // manages with one column less.
    gridLayout2->addWidget(fMTelefon, 0, 3, 1, 2);
    LMName = feldlabel(frame7, "LMName");
    gridLayout2->addWidget(LMName, 1, 0);
    fMName = zeile(frame7, "fMName");
    gridLayout2->addWidget(fMName, 1, 1, 1, 4);
    LMStrasse = feldlabel(frame7, "LMStrasse");
    gridLayout2->addWidget(LMStrasse, 2, 0);
    fMStrasse = zeile(frame7, "fMStrasse");
    // Street and house number divide the row: columns 1 to 3 and column 4. The name above spans 1
    // to 4, so both rows end at the same edge.
    gridLayout2->addWidget(fMStrasse, 2, 1, 1, 3);
    fMHausnummer = zeile(frame7, "fMHausnummer");
    fMHausnummer->setMaximumWidth(60);
    gridLayout2->addWidget(fMHausnummer, 2, 4);
    LPLZOrt = feldlabel(frame7, "LPLZOrt");
    gridLayout2->addWidget(LPLZOrt, 3, 0);
    fMPLZ = zeile(frame7, "fMPLZ");
    fMPLZ->setMinimumWidth(60);
    gridLayout2->addWidget(fMPLZ, 3, 1);
    fMOrt = zeile(frame7, "fMOrt");
    gridLayout2->addWidget(fMOrt, 3, 2, 1, 3);
    LPLZOrtsteil = feldlabel(frame7, "LPLZOrtsteil");
    gridLayout2->addWidget(LPLZOrtsteil, 4, 0);
    fMOrtsteil = zeile(frame7, "fMOrtsteil");
    gridLayout2->addWidget(fMOrtsteil, 4, 1, 1, 4);
    // Covers columns 0 to 2 and leaves column 3 to the second frame. Changing one span means
    // changing the other, or the frames overlap or leave a gap.
    gridLayout->addWidget(frame7, 2, 0, 1, 3);

    frame8 = rahmen(seite, "frame8");
    // Same arrangement as the caller's frame but with four columns, 0 to 3, so each span that
    // reaches the right edge is one shorter: the name takes three columns here instead of four.
    gridLayout3 = grid("gridLayout3", frame8, 11);
    LSOrt = erzeuge_sektor_label(frame8, "LSOrt", true);
    LSOrt->setMinimumHeight(30);
    gridLayout3->addWidget(LSOrt, 0, 0);
    LSName = feldlabel(frame8, "LSName");
    gridLayout3->addWidget(LSName, 1, 0);
    fSName = zeile(frame8, "fSName");
    gridLayout3->addWidget(fSName, 1, 1, 1, 3);
    LSStrasse = feldlabel(frame8, "LSStrasse");
    gridLayout3->addWidget(LSStrasse, 2, 0);
    fSStrasse = zeile(frame8, "fSStrasse");
    gridLayout3->addWidget(fSStrasse, 2, 1, 1, 2);
    fSHausnummer = zeile(frame8, "fSHausnummer");
    fSHausnummer->setMaximumWidth(60);
    gridLayout3->addWidget(fSHausnummer, 2, 3);
    LSPLZOrt = feldlabel(frame8, "LSPLZOrt");
    gridLayout3->addWidget(LSPLZOrt, 3, 0);
    fSPLZ = zeile(frame8, "fSPLZ");
    fSPLZ->setMinimumWidth(60);
    gridLayout3->addWidget(fSPLZ, 3, 1);
    fSOrt = zeile(frame8, "fSOrt");
    gridLayout3->addWidget(fSOrt, 3, 2, 1, 2);
    LSPLZOrtsteil = feldlabel(frame8, "LSPLZOrtsteil");
    gridLayout3->addWidget(LSPLZOrtsteil, 4, 0);
    fSOrtsteil = zeile(frame8, "fSOrtsteil");
    gridLayout3->addWidget(fSOrtsteil, 4, 1, 1, 3);
    gridLayout->addWidget(frame8, 2, 3);

    fuebernehmenAnruferpB = new QPushButton(seite);
    fuebernehmenAnruferpB->setObjectName(QStringLiteral("fuebernehmenAnruferpB"));
    fuebernehmenAnruferpB->setMinimumHeight(20);
    // Starts at column 1, in line with the input fields of rows 5 and 6.
    gridLayout->addWidget(fuebernehmenAnruferpB, 3, 1, 1, 3);

    line19 = erzeuge_sektor_linie(seite, "line19");
    gridLayout->addWidget(line19, 4, 0, 1, 4);

    fminhaltklassLabel = erzeuge_sektor_label(seite, "fminhaltklassLabel", true);
    gridLayout->addWidget(fminhaltklassLabel, 5, 0);
    eInhaltMeldung = new CComboBox(seite);
    eInhaltMeldung->setObjectName(QStringLiteral("eInhaltMeldung"));
    // Besides choosing an entry the user can type a text of his own, so readers must expect
    // content that is not in the list.
    eInhaltMeldung->setEditable(true);
    eInhaltMeldung->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(eInhaltMeldung, 5, 1, 1, 3);
    LMeldungstext = erzeuge_sektor_label(seite, "LMeldungstext", true);
    gridLayout->addWidget(LMeldungstext, 6, 0);
    fMeldungstext = new CTextEdit(seite);
    fMeldungstext->setObjectName(QStringLiteral("fMeldungstext"));
    // Formatted text pasted from elsewhere arrives as plain text.
    fMeldungstext->setAcceptRichText(false);
    fMeldungstext->setMinimumHeight(36);
    // Together with the minimum this lets the field grow with the window between 36 and 200
    // pixels, and no further.
    fMeldungstext->setMaximumHeight(200);
    gridLayout->addWidget(fMeldungstext, 6, 1, 1, 3);

    // Gives the inner grid its owner. Without this line its widgets would still be children of the
    // page but would not be arranged.
    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(30, 70, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    // The order follows the work, not the position: the copy button lies below both frames but
    // comes between caller and fault site, so the copied address can be corrected right
    // afterwards.
    QWidget* kette[] = {fMeldungszeitpunkt2, fMeldungszeitpunkt2pB, fMErfasser, fMTelefon, fMName, fMStrasse,
                        fMHausnummer, fMPLZ, fMOrt, fMOrtsteil, fuebernehmenAnruferpB, fSName, fSStrasse,
                        fSHausnummer, fSPLZ, fSOrt, fSOrtsteil, fMeldungstext};
    // Links neighbours in pairs; 18 widgets give 17 calls, the last with i = 16. The bound i + 1
    // keeps the second index inside the array. Each call builds on the one before, so the loop
    // must run forwards.
    for (size_t i = 0; i + 1 < std::size(kette); ++i)
        QWidget::setTabOrder(kette[i], kette[i + 1]);

    // Comes last because it writes to the labels and buttons created above.
    retranslateUi(seite);
}

// Sets texts only and leaves layout and entered data alone, so it can run again after a change of
// language. setupUi must have run before, as the pointers are used unchecked.
void ui_FWEreignis::retranslateUi(QWidget* seite)
{
    // The class is no QObject, so the translation context is given by hand. It must match the one
    // in the translation files; otherwise Qt returns the German source text.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_FWEreignis", text); };
    seite->setWindowTitle(tr("CFWEreignis"));
    LMeldungszeitpunkt2->setText(tr("Meldungseingang"));
    // The button gets no caption here, so this tooltip is the only text that explains it.
    fMeldungszeitpunkt2pB->setToolTip(tr("Aktuelle Zeit übernehmen"));
    LMeldungserfasser->setText(tr("Meldung erfasst von"));
    LMeldeadresse->setText(tr("Anrufer:"));
    LMTelefon->setText(tr("Telefon"));
    LMName->setText(tr("Name/Firma"));
    LMStrasse->setText(tr("Straße/Nr."));
    LPLZOrt->setText(tr("PLZ/Ort"));
    LPLZOrtsteil->setText(tr("Ortsteil"));
    LSOrt->setText(tr("Störungsort:"));
    // The four address labels repeat the caller's source texts in the same context, so one
    // translation serves both frames.
    LSName->setText(tr("Name/Firma"));
    LSStrasse->setText(tr("Straße/Nr."));
    LSPLZOrt->setText(tr("PLZ/Ort"));
    LSPLZOrtsteil->setText(tr("Ortsteil"));
    fuebernehmenAnruferpB->setText(tr("Daten vom Anrufer übernehmen"));
    fminhaltklassLabel->setText(tr("Inhalt der Meldung"));
    LMeldungstext->setText(tr("Meldungsbeschreibung"));
}

/*
 * Builds a small dialog that collects a code from a selection list and a free text, and keeps both
 * for the caller to fetch afterwards. The two values arrive by different routes: the code with
 * each change of the selection, the text when Ok is clicked. In the Austrian variant the selection
 * is hidden and not connected, so the code stays empty.
 */
#include "zevav/master/ceingabe_hg.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/cinfobasis.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_Eingabe_HG", text); }

QLabel* fett(const QString& text, const char* name, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

}  // namespace

CEingabe_HG::CEingabe_HG(QWidget* eltern, const CQString&) : CDialog(eltern, CQString("ui_Eingabe_HG"))
{
    setObjectName(QStringLiteral("ui_Eingabe_HG"));
    setWindowTitle(tr_form("Eingabe Höhere Gewalt"));
    resize(585, 182);
    setMinimumSize(400, 150);
    // The layout installs itself on the dialog, and the widgets are its children, so Qt deletes
    // them with it; the destructor has nothing to do.
    auto* raster = new QGridLayout(this);

    Linfo = fett(tr_form("Bitte geben Sie den Text zu Höhere Gewalt an"), "Linfo", this);
    Linfo->setAlignment(Qt::AlignCenter);
    raster->addWidget(Linfo, 0, 0, 1, 2);
    raster->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    fHGtextLabel = fett(tr_form("Höhere Gewalt HG"), "fHGtextLabel", this);
    raster->addWidget(fHGtextLabel, 2, 0);
    fHGAuswahl = new CPopupAuswahl(this, CQString());
    fHGAuswahl->setObjectName(QStringLiteral("fHGAuswahl"));
    fHGAuswahl->setMinimumWidth(400);
    fHGAuswahl->setFocusPolicy(Qt::StrongFocus);
    raster->addWidget(fHGAuswahl, 2, 1);
    HGlineEdit = new QLineEdit(this);
    HGlineEdit->setObjectName(QStringLiteral("HGlineEdit"));
    raster->addWidget(HGlineEdit, 3, 0, 1, 2);
    raster->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addItem(new QSpacerItem(340, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bNNOk = new QPushButton(tr_form("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setDefault(true);
    // Set after the text, because the "&" in a button's text sets a shortcut too and would replace
    // an earlier one.
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    knoepfe->addWidget(bNNOk);
    raster->addLayout(knoepfe, 5, 0, 1, 2);

    if (ist_oesterreich_variante()) {
        Linfo->setText(tr_form("Bitte geben Sie den Text zu Regional außergewöhnliches Ereignis an"));
        fHGtextLabel->hide();
        fHGAuswahl->hide();
    } else {
        // Filled before the signal is connected, so signals sent during filling do not reach the
        // slot.
        fHGAuswahl->setze_infobasis(finde_infobasis(CQString("Hoehere Gewalt")));
        connect(fHGAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CEingabe_HG::auswahl_geandert_slot);
    }
    connect(bNNOk, &QPushButton::clicked, this, &CEingabe_HG::OkSlot);
}

CEingabe_HG::~CEingabe_HG() = default;

void CEingabe_HG::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // Taken over at once, so a chosen code is held even if Ok is never clicked. A null pointer
    // leaves the previous code.
    if (aauswahl) fkennziffer = aauswahl->gib_text();
}

void CEingabe_HG::OkSlot()
{
    // The text is fetched nowhere else: after closing without Ok it is empty, whatever was typed.
    ftext = CQString(HGlineEdit->text());
    // Closed like the window: the result is the same either way.
    close();
}

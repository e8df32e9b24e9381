/*
 * Builds the two log window forms from shared template functions, so that both classes end up with
 * the same widgets under the same member names. Each setupUi fills a grid of five columns from top
 * to bottom: header, log text, in the dialog form also an action line, then progress bar and
 * button row. After that it sets the texts and connects slots by name. The order matters, because
 * the button row needs the grid and the text browser to exist already.
 */
#include "foundation/gui/logformen.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QTextBrowser>

namespace {

// The header row and the button row, shared by both forms.
template <class U>
void baue_kopf(U* u, QWidget* form)
{
    // The row has no parent yet; setupUi hands it to the grid, which then owns it. The labels
    // belong to form from the start.
    u->hboxLayout1 = new QHBoxLayout();
    u->hboxLayout1->setSpacing(6);
    u->hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    u->ficonlabel = new QLabel(form);
    u->ficonlabel->setObjectName(QStringLiteral("ficonlabel"));
    u->ficonlabel->setWordWrap(false);
    u->hboxLayout1->addWidget(u->ficonlabel);
    u->fueberschrift = new QLabel(form);
    u->fueberschrift->setObjectName(QStringLiteral("fueberschrift"));
    // The title takes the surplus width, which pushes fdata to the right edge of the header.
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    u->fueberschrift->setSizePolicy(sp);
    // A default QFont is the application font, so the title differs from it only in being bold.
    QFont fett;
    fett.setBold(true);
    u->fueberschrift->setFont(fett);
    u->fueberschrift->setWordWrap(false);
    u->hboxLayout1->addWidget(u->fueberschrift);
    u->fdata = new QLabel(form);
    u->fdata->setObjectName(QStringLiteral("fdata"));
    u->fdata->setWordWrap(false);
    u->hboxLayout1->addWidget(u->fdata);
}

// zeile is the grid row of the buttons: 4 in the dialog form, 3 in the widget form. gridLayout and
// ftextbroser must be set before the call, since the row goes into the grid and the tab order
// starts at the browser.
template <class U>
void baue_knoepfe(U* u, QWidget* form, int zeile)
{
    u->hboxLayout = new QHBoxLayout();
    u->hboxLayout->setSpacing(6);
    u->hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    QSizePolicy fest(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fest.setHorizontalStretch(2);
    u->pb_drucken = new QPushButton(form);
    u->pb_drucken->setObjectName(QStringLiteral("pb_drucken"));
    u->pb_drucken->setSizePolicy(fest);
    // Push buttons in a dialog are autoDefault unless told otherwise; switching it off keeps Enter
    // from starting a printout.
    u->pb_drucken->setAutoDefault(false);
    u->hboxLayout->addWidget(u->pb_drucken);
    u->pb_speichern = new QPushButton(form);
    u->pb_speichern->setObjectName(QStringLiteral("pb_speichern"));
    u->pb_speichern->setSizePolicy(fest);
    u->pb_speichern->setMinimumSize(QSize(0, 0));
    u->pb_speichern->setAutoDefault(false);
    u->hboxLayout->addWidget(u->pb_speichern);
    u->gridLayout->addLayout(u->hboxLayout, zeile, 0, 1, 1);

    // The spacer in column 1 separates the print and save buttons on the left from the text
    // buttons on the right.
    u->spacer = new QSpacerItem(280, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    u->gridLayout->addItem(u->spacer, zeile, 1, 1, 1);

    QSizePolicy breit(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    breit.setHorizontalStretch(2);
    // fbutton3 stands left of fbutton2. Both are created visible and enabled; binde_logform hides
    // them afterwards.
    u->fbutton3 = new QPushButton(form);
    u->fbutton3->setObjectName(QStringLiteral("fbutton3"));
    u->fbutton3->setSizePolicy(breit);
    u->fbutton3->setEnabled(true);
    u->gridLayout->addWidget(u->fbutton3, zeile, 2, 1, 1);
    u->fbutton2 = new QPushButton(form);
    u->fbutton2->setObjectName(QStringLiteral("fbutton2"));
    u->fbutton2->setSizePolicy(breit);
    u->fbutton2->setEnabled(true);
    u->gridLayout->addWidget(u->fbutton2, zeile, 3, 1, 1);
    QSizePolicy ok(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ok.setHorizontalStretch(1);
    u->fbuttonok = new QPushButton(form);
    u->fbuttonok->setObjectName(QStringLiteral("fbuttonok"));
    u->fbuttonok->setSizePolicy(ok);
    // Ok starts disabled and nothing in the form enables it. binde_logform passes it to the log as
    // fokknopf and connects it to close(), so the window cannot be closed through it before it is
    // enabled.
    u->fbuttonok->setEnabled(false);
    u->gridLayout->addWidget(u->fbuttonok, zeile, 4, 1, 1);

    // Each call places the second widget directly after the first, so the pairs must be chained in
    // this sequence to give one continuous order.
    QWidget::setTabOrder(u->ftextbroser, u->pb_drucken);
    QWidget::setTabOrder(u->pb_drucken, u->pb_speichern);
    QWidget::setTabOrder(u->pb_speichern, u->fbutton3);
    QWidget::setTabOrder(u->fbutton3, u->fbutton2);
    QWidget::setTabOrder(u->fbutton2, u->fbuttonok);
}

// Sets the texts common to both forms, looked up in the form's own translation context. Another
// call on a running log puts the captions, the title and fdata back to these start texts.
template <class U>
void uebersetze(U* u, QWidget* form, const char* kontext, const char* titel)
{
    form->setWindowTitle(QCoreApplication::translate(kontext, titel));
    u->ficonlabel->setText(QCoreApplication::translate(kontext, "icon"));
    u->fueberschrift->setText(QCoreApplication::translate(kontext, "fueberschrift"));
    u->fdata->setText(QString());
    // Print and save carry no text, so the tooltip is what names their purpose; binde_logform
    // gives the print button its icon.
    u->pb_drucken->setText(QString());
    u->pb_drucken->setToolTip(
        QCoreApplication::translate(kontext, "Gibt den Fensterinhalt auf Drucker aus"));
    u->pb_speichern->setText(QString());
    u->pb_speichern->setToolTip(
        QCoreApplication::translate(kontext, "Speichert den Fensterinhalt in eine Datei"));
    u->fbutton3->setText(QCoreApplication::translate(kontext, "B3"));
    u->fbutton2->setText(QCoreApplication::translate(kontext, "B2"));
    u->fbuttonok->setText(QCoreApplication::translate(kontext, "Ok"));
}

}  // namespace

// Runs once per form, on a widget that has no layout yet, because the grid installs itself on
// form.
void Ui_cdiaglogbase::setupUi(QWidget* form)
{
    // A name given by the caller is kept; only a nameless form receives the default.
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("ui_cdiaglogbase"));
    form->resize(626, 453);
    form->setBaseSize(QSize(0, 0));
    gridLayout = new QGridLayout(form);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    baue_kopf(this, form);
    // The header spans all five columns that the button row uses.
    gridLayout->addLayout(hboxLayout1, 0, 0, 1, 5);

    ftextbroser = new QTextBrowser(form);
    ftextbroser->setObjectName(QStringLiteral("ftextbroser"));
    ftextbroser->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    gridLayout->addWidget(ftextbroser, 1, 0, 1, 5);

    faktionszeile = new QTextBrowser(form);
    faktionszeile->setObjectName(QStringLiteral("faktionszeile"));
    // Maximum caps the action line at its size hint, so extra height goes to the log text above
    // it.
    QSizePolicy aktion(QSizePolicy::Preferred, QSizePolicy::Maximum);
    aktion.setVerticalStretch(1);
    faktionszeile->setSizePolicy(aktion);
    faktionszeile->setReadOnly(true);
    gridLayout->addWidget(faktionszeile, 2, 0, 1, 5);

    fprogressbar = new QProgressBar(form);
    fprogressbar->setObjectName(QStringLiteral("fprogressbar"));
    gridLayout->addWidget(fprogressbar, 3, 0, 1, 5);

    baue_knoepfe(this, form, 4);
    // The texts come after the last widget, because retranslateUi uses the member pointers without
    // checking for null.
    retranslateUi(form);
    // Connects slots of form named after the pattern on_pb_drucken_clicked. It finds the widgets
    // by object name, so it must follow their creation and naming.
    QMetaObject::connectSlotsByName(form);
}

// The action line exists only in this form and gets its text here; calling this again replaces
// what the line shows at that time.
void Ui_cdiaglogbase::retranslateUi(QWidget* form)
{
    uebersetze(this, form, "ui_cdiaglogbase", "Dialog Thread Log");
    faktionszeile->setHtml(
        QCoreApplication::translate("ui_cdiaglogbase", "<html><body><p>faktionszeile</p></body></html>"));
}

// Same build as the dialog form but without the action line, so the progress bar moves up to row 2
// and the buttons to row 3.
void Ui_widgetlog::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("widgetlog"));
    form->resize(575, 351);
    gridLayout = new QGridLayout(form);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    baue_kopf(this, form);
    gridLayout->addLayout(hboxLayout1, 0, 0, 1, 5);

    ftextbroser = new QTextBrowser(form);
    ftextbroser->setObjectName(QStringLiteral("ftextbroser"));
    gridLayout->addWidget(ftextbroser, 1, 0, 1, 5);

    fprogressbar = new QProgressBar(form);
    fprogressbar->setObjectName(QStringLiteral("fprogressbar"));
    gridLayout->addWidget(fprogressbar, 2, 0, 1, 5);

    baue_knoepfe(this, form, 3);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_widgetlog::retranslateUi(QWidget* form)
{
    uebersetze(this, form, "widgetlog", "Widget Thread Log");
}

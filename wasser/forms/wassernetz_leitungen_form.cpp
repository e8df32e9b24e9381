/*
 * Builds a widget whose grid holds a tab widget with one page, and fills in the visible texts.
 * setupUi creates the objects and stores their pointers; retranslateUi uses those pointers, so it
 * can be repeated to refresh the texts but must not run before setupUi.
 */
#include "wasser/forms/wassernetz_leitungen_form.h"

#include "wasser/forms/wasser_leitungsformbau.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMetaObject>
#include <QTabWidget>

namespace {

const char* const kKontext = "ui_wassernetz_leitungen";

}  // namespace

void Ui_wassernetz_leitungen::setupUi(QWidget* ui_wassernetz_leitungen)
{
    QWidget* w = ui_wassernetz_leitungen;
    if (w->objectName().isEmpty())
        w->setObjectName(QString::fromLatin1(kKontext));
    w->resize(831, 448);
    w->setMinimumSize(QSize(380, 270));
    gridLayout = erzeuge_wasser_leitungsgitter(w, "gridLayout");
    LeitungentabWidget = new QTabWidget(w);
    LeitungentabWidget->setObjectName(QString::fromLatin1("LeitungentabWidget"));
    // Created without a parent; addTab takes the page over. Its title stays empty until
    // retranslateUi.
    TabPage = new QWidget();
    TabPage->setObjectName(QString::fromLatin1("TabPage"));
    LeitungentabWidget->addTab(TabPage, QString());
    gridLayout->addWidget(LeitungentabWidget, 0, 1, 1, 1);
    retranslateUi(w);
    LeitungentabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(w);
}

void Ui_wassernetz_leitungen::retranslateUi(QWidget* ui_wassernetz_leitungen)
{
    ui_wassernetz_leitungen->setWindowTitle(QCoreApplication::translate(kKontext, "ui_wassernetz_leitungen"));
    // Looked up by pointer, so the page may move; once it is removed, indexOf gives -1 and
    // setTabText changes nothing.
    LeitungentabWidget->setTabText(LeitungentabWidget->indexOf(TabPage),
                                   QCoreApplication::translate(kKontext, "Sonstige"));
}

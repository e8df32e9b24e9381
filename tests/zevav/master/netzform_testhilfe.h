// Pieces of the network data form tests: the main window with its MDI area,
// message boxes answered by a button text, networks of the store.
#pragma once

#include "zevav/master/cnetzdat.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <memory>

namespace netzform_test {

// Answers every message box shown while it lives: the button with the
// text when there is one, else Ok; the texts are kept.
class CBoxAntworten {
public:
    CBoxAntworten()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->property("nf_beantwortet").toBool()) continue;
                box->setProperty("nf_beantwortet", true);
                ftexte << box->text();
                ftitel << box->windowTitle();
                QAbstractButton* knopf = nullptr;
                for (QAbstractButton* b : box->buttons())
                    if (!fknopf.isEmpty() && b->text() == fknopf) knopf = b;
                if (knopf)
                    knopf->click();
                else
                    box->done(QMessageBox::Ok);
            }
        });
        ftimer.start(5);
    }
    void antworte(const QString& knopf) { fknopf = knopf; }
    void leere()
    {
        ftexte.clear();
        ftitel.clear();
    }
    const QStringList& texte() const { return ftexte; }
    const QStringList& titel() const { return ftitel; }

private:
    QTimer ftimer;
    QString fknopf;
    QStringList ftexte;
    QStringList ftitel;
};

inline void verarbeite()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class CMdiHaupt {
public:
    CMdiHaupt()
    {
        fmdi = new QMdiArea(&fhaupt);
        fhaupt.setCentralWidget(fmdi);
        fhaupt.resize(1100, 950);
        setze_hauptwidget(&fhaupt);
        setze_mdi_bereich(fmdi);
    }
    ~CMdiHaupt()
    {
        for (QMdiSubWindow* f : fmdi->subWindowList()) delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(nullptr);
    }
    // The form as the module opens it (the registered hook).
    CNetzDat* oeffne(const std::shared_ptr<CGGDatensatzBasis>& netz, bool virtuell = false)
    {
        const auto& erzeuge = gib_zevav_anbindung().erzeuge_netzform;
        if (!erzeuge) return nullptr;
        auto* form = qobject_cast<CNetzDat*>(erzeuge(fmdi, netz, virtuell));
        if (form) form->zeige_fenster();
        return form;
    }
    QMainWindow fhaupt;
    QMdiArea* fmdi = nullptr;
};

inline std::shared_ptr<CGGDatensatz> neues_netz(uint32_t schema, int spgruppe, unsigned jahr)
{
    auto n = std::make_shared<CGGDatensatz>();
    n->fschema = schema;
    n->schluessel.jahr = jahr;
    n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
    n->schluessel.evunummer = CQString("0012");
    n->schluessel.netz_nr = CQString("7");
    return n;
}

}  // namespace netzform_test

// Stand-ins of the record forms of later layers, with the class names by
// which the module tells the kinds apart, and the bindings that make and
// read them; the calls are recorded.
#pragma once

#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

// Lets tests run the module's window handling without the real record forms. While a CTestformen
// lives, the module's bindings create these plain widgets, store the given record in their fields
// and note each recorded call as text in fschritte. gib_formdatensatz goes the other way and turns
// a form's fields into the SFormDatensatz the module asks for. Tests can also place a form in the
// work area themselves with neue_form and set its fields directly. Q_OBJECT is needed in each
// form, because the kinds are told apart through Qt's meta-object.
class CNetzDat : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::shared_ptr<CGGDatensatzBasis> fnetz;
    bool fvirtuell = false;
};

class CStoerungserfassungWidgetImpl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Not owned, unlike the network in CNetzDat, which is shared: the test must keep the fault
    // alive while the form is in use.
    CStoerung* fstoerung = nullptr;
};

// No binding here creates this form; tests make it themselves and set the two flags, which
// gib_formdatensatz passes on.
class CSchadenErfassungWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool fmit_datensatz = true;
    bool fbearbeitet = false;
};

class CRegionErfassungWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool fmit_datensatz = true;
    bool fbearbeitet = false;
};

// Has no fields, so gib_formdatensatz answers for it with an unchanged SFormDatensatz.
class CStandortErfassungWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Any other window of the work area.
class CAndereTestform : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace orvesta::test {

// Registers the form bindings while it lives (the others stay as they were).
class CTestformen {
public:
    // The old bindings are copied before any is replaced. Most new ones capture this, so they must
    // not be called after the object is gone.
    CTestformen() : falt(gib_zevav_anbindung())
    {
        SZevavAnbindung& a = gib_zevav_anbindung();
        a.erzeuge_netzform = [this](QWidget* eltern, const std::shared_ptr<CGGDatensatzBasis>& netz, bool virtuell) {
            auto* form = new CNetzDat(eltern);
            form->fnetz = netz;
            form->fvirtuell = virtuell;
            fschritte.push_back(virtuell ? "netzform virtuell" : "netzform");
            return static_cast<QWidget*>(form);
        };
        a.erzeuge_stoerungsform = [this](QWidget* eltern, const CQString& name, CStoerung* stoerung, int modus) {
            auto* form = new CStoerungserfassungWidgetImpl(eltern);
            form->setObjectName(name);
            form->fstoerung = stoerung;
            fschritte.push_back("stoerungsform " + std::to_string(modus));
            return static_cast<QWidget*>(form);
        };
        // The region itself is not kept; only the name and the option can be checked afterwards.
        a.erzeuge_regionsform = [this](QWidget* eltern, const CQString& name, CRegion*, int option) {
            auto* form = new CRegionErfassungWidget(eltern);
            form->setObjectName(name);
            fschritte.push_back("regionsform " + std::to_string(option));
            return static_cast<QWidget*>(form);
        };
        a.erzeuge_standortform = [this](QWidget* eltern, const CQString& name, CStandort*, int option) {
            auto* form = new CStandortErfassungWidget(eltern);
            form->setObjectName(name);
            fschritte.push_back("standortform " + std::to_string(option));
            return static_cast<QWidget*>(form);
        };
        // At most one of the casts fits, so a form of another kind, or null, yields the defaults
        // of SFormDatensatz. Reading is not noted in fschritte.
        a.gib_formdatensatz = [](QWidget* form) {
            SFormDatensatz d;
            if (auto* n = qobject_cast<CNetzDat*>(form)) d.netz = n->fnetz;
            if (auto* s = qobject_cast<CStoerungserfassungWidgetImpl*>(form)) d.stoerung = s->fstoerung;
            if (auto* s = qobject_cast<CSchadenErfassungWidget*>(form)) {
                d.hat_datensatz = s->fmit_datensatz;
                d.in_bearbeitung = s->fbearbeitet;
            }
            if (auto* r = qobject_cast<CRegionErfassungWidget*>(form)) {
                d.hat_datensatz = r->fmit_datensatz;
                d.in_bearbeitung = r->fbearbeitet;
            }
            return d;
        };
        a.uebernimm_formwerte = [this](QWidget*) { fschritte.push_back("werte"); };
        // The step is noted even if the form is of another kind and takes no fault.
        a.zeige_stoerung_in_form = [this](QWidget* form, CStoerung* stoerung, int modus) {
            if (auto* s = qobject_cast<CStoerungserfassungWidgetImpl*>(form)) s->fstoerung = stoerung;
            fschritte.push_back("zeige " + std::to_string(modus));
        };
        a.setze_bearbeitungsmodus = [this](QWidget* form, int modus) {
            auto* s = qobject_cast<CStoerungserfassungWidgetImpl*>(form);
            // Mode 0 releases the lock, any other takes it.
            if (s && s->fstoerung) s->fstoerung->setze_schreibstatus(modus != 0);
            fschritte.push_back("bearbeite " + std::to_string(modus));
        };
        // Only noted: the form keeps its fstoerung pointer.
        a.loese_stoerung_von_form = [this](QWidget*) { fschritte.push_back("loese"); };
    }
    // Puts the whole structure back, so bindings that a test set in the meantime go as well.
    ~CTestformen() { gib_zevav_anbindung() = falt; }
    // A copy would restore the bindings a second time, while their functions still pointed to the
    // first object.
    CTestformen(const CTestformen&) = delete;
    CTestformen& operator=(const CTestformen&) = delete;

    // A form of that kind as a sub-window of the area, shown.
    template <class T>
    static T* neue_form(QMdiArea* mdi)
    {
        auto* form = new T;
        // The area wraps the form in a sub-window, which becomes its parent and deletes it with
        // itself.
        mdi->addSubWindow(form)->show();
        return form;
    }
    static CStoerungserfassungWidgetImpl* stoerungsform(QMdiArea* mdi, CStoerung* stoerung)
    {
        auto* form = neue_form<CStoerungserfassungWidgetImpl>(mdi);
        form->fstoerung = stoerung;
        // The parent is the QMdiSubWindow made by addSubWindow, so the cast works only after
        // neue_form.
        mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        return form;
    }

    // In the order of the calls, with the mode or option as a number at the end, such as
    // "regionsform 1".
    std::vector<std::string> fschritte;

private:
    SZevavAnbindung falt;
};

}  // namespace orvesta::test

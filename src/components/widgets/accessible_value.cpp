/*
 * Exposes the stepped controls to Qt accessibility. A factory, installed once, builds an interface
 * for each widget that is also an AccessibleValueSource. That interface forwards value, limits,
 * step and spoken text to the widget itself, and notifyAccessibleValue pushes value changes to
 * listeners.
 */
#include "components/widgets/accessible_value.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace oq {

namespace {

class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    ValueAccessible(QWidget* widget, QAccessible::Role role, AccessibleValueSource* source)
        : QAccessibleWidget(widget, role), source_(source) {}

    // Without this, a request for the value interface would get only the plain widget interface,
    // and tools could not read or set the number.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return source_->accessibleValueText();
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return source_->accessibleValue(); }
    void setCurrentValue(const QVariant& value) override {
        source_->setAccessibleValue(value.toInt());
    }
    QVariant maximumValue() const override { return source_->accessibleMaximum(); }
    QVariant minimumValue() const override { return source_->accessibleMinimum(); }
    QVariant minimumStepSize() const override { return source_->accessibleStep(); }

  private:
    AccessibleValueSource* source_;
};

QAccessibleInterface* createValueAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // dynamic_cast is needed because the source is not a QObject. Returning nullptr leaves the
    // object to other factories.
    auto* source = dynamic_cast<AccessibleValueSource*>(object);
    if (widget == nullptr || source == nullptr) return nullptr;
    // inherits matches by meta-object class name, so subclasses of RotaryKnob are also announced
    // as dials.
    const bool dial = object->inherits("RotaryKnob");
    return new ValueAccessible(widget, dial ? QAccessible::Dial : QAccessible::Slider, source);
}

}  // namespace

void installValueAccessibility() {
    // A function-local static runs the lambda once, so repeated calls never register the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(createValueAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifyAccessibleValue(QWidget* control, int value) {
    // Nothing is built or sent while no assistive technology is listening.
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

}  // namespace oq

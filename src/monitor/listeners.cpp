#include <zavprnlib/listeners.h>

namespace zav::ornivex::printer {

IPrinterEventListener::IPrinterEventListener() = default;
IPrinterEventListener::IPrinterEventListener(const IPrinterEventListener&) = default;
IPrinterEventListener& IPrinterEventListener::operator=(const IPrinterEventListener&) = default;
IPrinterEventListener::~IPrinterEventListener() = default;

IDispatchEventListener::IDispatchEventListener() = default;
IDispatchEventListener::IDispatchEventListener(const IDispatchEventListener&) = default;
IDispatchEventListener& IDispatchEventListener::operator=(const IDispatchEventListener&) = default;
IDispatchEventListener::~IDispatchEventListener() = default;

IJobEventListener::IJobEventListener() = default;
IJobEventListener::IJobEventListener(const IJobEventListener&) = default;
IJobEventListener& IJobEventListener::operator=(const IJobEventListener&) = default;
IJobEventListener::~IJobEventListener() = default;

}  // namespace zav::ornivex::printer

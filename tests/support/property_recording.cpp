/*
 * Has the X server copy property requests to a separate connection and rebuilds one property's
 * values from them. The constructor creates the recording through m_control, starts it on m_data
 * and waits for the start message before it reads the current value. From then on Intercept passes
 * what arrives to Take, which fills m_values and sets the start and end flags. Replies are handled
 * when XRecordProcessReplies is called, here while waiting and in Values.
 */
#include "property_recording.h"

#include "poll.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

#include <memory>
#include <stdexcept>

namespace
{

struct XFreeDeleter
{
    void operator()(void* data) const
    {
        if (data)
            XFree(data);
    }
};

// The property's 32-bit items as the window has them now; empty if it has none.
std::vector<unsigned long> Read(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so this asks for up to 4 MiB, whatever the property's
    // type.
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data)
        != Success)
        return {};
    const std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
    if (!data || format != 32)
        return {};
    // Xlib hands 32-bit items over as longs.
    const long* values = reinterpret_cast<const long*>(data);
    return std::vector<unsigned long>(values, values + count);
}

} // namespace

struct RecordedData
{
    // RECORD takes a plain function, so the object travels as the closure pointer. The callback
    // has to free the data, once Take has copied what it needs.
    static void Intercept(XPointer self, XRecordInterceptData* data)
    {
        reinterpret_cast<PropertyRecording*>(self)->Take(data->category, data->client_swapped, data->data);
        XRecordFreeData(data);
    }
};

PropertyRecording::PropertyRecording(const std::string& display, Window window, const std::string& property)
    : m_control(display)
    , m_data(display)
    , m_window(window)
    , m_property(XInternAtom(m_control.Get(), property.c_str(), False))
{
    int major = 0;
    int minor = 0;
    if (!XRecordQueryVersion(m_control.Get(), &major, &minor))
        throw std::runtime_error("the X server on " + display + " records no requests");
    // The requests that change a property and the one that deletes it, from
    // every client.
    static_assert(X_DeleteProperty == X_ChangeProperty + 1);
    const std::unique_ptr<XRecordRange, XFreeDeleter> range(XRecordAllocRange());
    range->core_requests.first = X_ChangeProperty;
    range->core_requests.last = X_DeleteProperty;
    XRecordClientSpec clients = XRecordAllClients;
    XRecordRange* ranges[] = {range.get()};
    m_context = XRecordCreateContext(m_control.Get(), 0, &clients, 1, ranges, 1);
    // The context is created on one connection and enabled on the other, so the server must have
    // handled the creation before m_data names it.
    XSync(m_control.Get(), False);
    if (!m_context
        || !XRecordEnableContextAsync(m_data.Get(), m_context, &RecordedData::Intercept,
                                      reinterpret_cast<XPointer>(this)))
        throw std::runtime_error("cannot record the requests on " + display);
    if (!PollUntil([&] {
            XRecordProcessReplies(m_data.Get());
            return m_started;
        }))
        throw std::runtime_error("the X server on " + display + " did not start recording");
    // Reading after the start leaves no gap in which a change goes unseen. The polling above may
    // already have taken requests, hence the insertion at the front.
    m_values.insert(m_values.begin(), Read(m_control.Get(), m_window, m_property));
}

// Xlib must see the recording to its end before the connection that received
// it closes, or it frees what it kept for it twice.
PropertyRecording::~PropertyRecording()
{
    // m_data is taken up by the running recording, so the request to stop goes through m_control;
    // the end message then arrives on m_data.
    XRecordDisableContext(m_control.Get(), m_context);
    XSync(m_control.Get(), False);
    PollUntil([&] {
        XRecordProcessReplies(m_data.Get());
        return m_ended;
    });
    XRecordFreeContext(m_control.Get(), m_context);
    XSync(m_control.Get(), False);
}

std::vector<std::vector<unsigned long>> PropertyRecording::Values()
{
    // Handles what has arrived without waiting for more.
    XRecordProcessReplies(m_data.Get());
    return m_values;
}

void PropertyRecording::Take(int category, bool clientSwapped, const unsigned char* request)
{
    if (category == XRecordStartOfData)
        m_started = true;
    if (category == XRecordEndOfData)
        m_ended = true;
    // Every client here runs on this machine, in its byte order.
    if (category != XRecordFromClient || clientSwapped)
        return;
    if (reinterpret_cast<const xReq*>(request)->reqType == X_DeleteProperty)
    {
        const auto* deletion = reinterpret_cast<const xDeletePropertyReq*>(request);
        if (deletion->window == m_window && deletion->property == m_property)
            m_values.emplace_back();
        return;
    }
    const auto* change = reinterpret_cast<const xChangePropertyReq*>(request);
    if (change->window != m_window || change->property != m_property || change->format != 32)
        return;
    // The items follow the request's fixed part.
    const auto* items = reinterpret_cast<const CARD32*>(change + 1);
    std::vector<unsigned long> value(items, items + change->nUnits);
    // The request carries only the added items, so the full value is built from the last one
    // known: with {1, 2} before, appending {3} gives {1, 2, 3} and prepending it gives {3, 1, 2}.
    if (change->mode != PropModeReplace && !m_values.empty())
    {
        const std::vector<unsigned long>& before = m_values.back();
        value.insert(change->mode == PropModeAppend ? value.begin() : value.end(), before.begin(), before.end());
    }
    m_values.push_back(std::move(value));
}

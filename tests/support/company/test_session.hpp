#pragma once

#include "core/parameters/company.hpp"
#include "core/port_bundle.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/company/test_company.hpp"

namespace talvoren::test {

/// A company session for tests below Kernel, current on this thread while it lives. Nobody logs in and nothing is
/// read: it is ADMIN, user 1, at the head office 0 of plant 1 of DEMO, with every switch off.
/// Over a plain TestHome it serves code that needs no database.
class TestSession {
public:
    explicit TestSession(const TestHome& home, Ports ports = builtInLibraries());

    TG_VClass& operator*() const { return *session_; }
    TG_VClass* operator->() const { return session_.get(); }

private:
    std::shared_ptr<TG_VClass> session_;
    SessionScope scope_;
};

} // namespace talvoren::test

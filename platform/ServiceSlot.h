#pragma once
// Where a service of the window layer is kept: the program's own (Default) until a test installs
// another in its place.
#include <memory>
#include <utility>

template <class Service, class Default>
class ServiceSlot {
public:
    void install(std::unique_ptr<Service> service) { service_ = std::move(service); }

    Service& get() {
        if (!service_) service_ = std::make_unique<Default>();
        return *service_;
    }

    // Installs a new Installed and hands it back, for the test to script.
    template <class Installed>
    Installed& installNew() {
        auto service = std::make_unique<Installed>();
        Installed& installed = *service;
        install(std::move(service));
        return installed;
    }

private:
    std::unique_ptr<Service> service_;
};

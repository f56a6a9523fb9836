#include "engine/system/Application.h"

#include <ctime>

#include "engine/system/Time.h"

namespace lirrow {
namespace {

Host bareHost;
Host* currentHost = &bareHost;
bool quitting = false;

}  // namespace

std::string Host::dateAndTime() {
    const std::time_t now = std::time(nullptr);
    char text[128];
    return {text, std::strftime(text, sizeof text, "%x %X", std::localtime(&now))};
}

Application::Settings Application::settings;

bool Application::isStartingUp() { return Time::frame() <= 1; }
Host& Application::host() { return *currentHost; }
void Application::setHost(Host* host) { currentHost = host ? host : &bareHost; }
void Application::quit() { quitting = true; }
bool Application::isQuitting() { return quitting; }

}  // namespace lirrow

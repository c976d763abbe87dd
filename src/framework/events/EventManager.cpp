/*
 * Events() finds the bus through the service locator, so an EventManager must be constructed
 * first.
 */
#include "framework/events/EventManager.h"

#include "framework/locator/CServiceLocator.h"

namespace yumbo {

EventManager::EventManager() { CServiceLocator::Register<IEventManager>(this); }

IEventManager& Events() { return Service<IEventManager>(); }

}  // namespace yumbo

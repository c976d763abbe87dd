/*
 * Checks the three ways of getting hold of objects: services registered by interface, a factory
 * that makes classes by name, and components with a single instance. The errors a test provokes
 * are announced with ExpectError before the calls that log them.
 */
#include "framework/locator/CServiceLocator.h"
#include "framework/locator/FComponentSingleton.h"
#include "framework/locator/Factory.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

struct Greeter : Object, IGreeter {
    explicit Greeter(int greeting = 0) : greeting(greeting) {}
    int Greet() const override { return greeting; }
    int greeting;
};

struct PoliteGreeter : Greeter {
    using Greeter::Greeter;
};
struct GreeterPolite : Greeter {
    using Greeter::Greeter;
};
// Does not implement IGreeter, which registration can only find out at run time.
struct Stranger : Object {};
struct Lighthouse : FComponentSingleton<Lighthouse> {};

using LocatorTest = WorldTest;

TEST_F(LocatorTest, TheFirstRegistrationStaysEvenWhenItsServiceIsGone) {
    EXPECT_FALSE(CServiceLocator::Resolve<IGreeter>());
    auto first = std::make_unique<Greeter>(1);
    Greeter second(2);
    CServiceLocator::Register<IGreeter>(first.get());
    CServiceLocator::Register<IGreeter>(&second);
    EXPECT_TRUE(Logged("Type of 'IGreeter' is already exist in Service Locator."));
    EXPECT_EQ(Service<IGreeter>().Greet(), 1);

    // The dead service keeps its place, so the next registration is turned down too. Resolve then
    // gives nothing and Service throws, even though a living candidate was offered.
    first.reset();
    CServiceLocator::Register<IGreeter>(&second);
    EXPECT_FALSE(CServiceLocator::Resolve<IGreeter>());
    EXPECT_THROW(Service<IGreeter>(), std::logic_error);
}

TEST_F(LocatorTest, BadRegistrationsAreLoggedAndRecordNothing) {
    Greeter greeter;
    Stranger stranger;
    ExpectError("Service type is not an interface");
    ExpectError("Service instance(Stranger) is not implementing right interface (IGreeter).");
    CServiceLocator::Register<Greeter>(&greeter);
    CServiceLocator::Register<IGreeter>(&stranger);
    // Null is reported as an ordinary log line and not as an error, so it needs no announcement.
    CServiceLocator::Register<IGreeter>(nullptr);

    EXPECT_TRUE(Logged("Registering IGreeter in service locater is failed because service instance is null."));
    EXPECT_FALSE(CServiceLocator::Resolve<Greeter>());
    EXPECT_FALSE(CServiceLocator::Resolve<IGreeter>());
}

TEST_F(LocatorTest, AFactoryMakesClassesByTheirNamesLessTheSuffix) {
    Factory<IGreeter, int> factory("Greeter");
    // Registered as Polite, the class name without Greeter. GreeterPolite shortens to the same
    // name, so adding it later throws.
    factory.Add<PoliteGreeter>();
    EXPECT_EQ(factory.CreateInstance("Polite", 7)->Greet(), 7);

    ExpectError("There is No Game Event Controller With Name : Rude");
    EXPECT_EQ(factory.CreateInstance("Rude", 7), nullptr);
    EXPECT_THROW(factory.Add<GreeterPolite>(), std::invalid_argument) << "the suffix is removed anywhere in a name";
}

TEST_F(LocatorTest, ASingletonOutlivesItsRivalsAndIsMadeAgainOnceDestroyed) {
    // The first call creates the instance. References are kept instead of pointers because they
    // turn empty once their component is destroyed.
    const Ref<Lighthouse> first = Lighthouse::Instance();
    Node& other = Node::Create("Other");
    const Ref<Lighthouse> rival = other.Add<Lighthouse>();
    // The rival is removed while frames run, so it cannot be checked right after Add.
    RunFrames();
    EXPECT_FALSE(rival);
    EXPECT_EQ(&Lighthouse::Instance(), first.Get());

    Destroy(first->GetNode());
    RunFrames();
    EXPECT_FALSE(first);
    // Asking again after the destruction builds a new instance on a node of its own, named after
    // the class.
    EXPECT_THAT(Lighthouse::Instance().GetNode().Name(), testing::EndsWith("Lighthouse"));
}

}  // namespace
}  // namespace yumbo

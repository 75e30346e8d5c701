/*
 * Fills two registries with the game's types, so that data files can refer to them by name. The
 * overload that takes a ComponentRegistry does the bulk of the work: it adds a long list of
 * component and record types itself, then hands the same registry to six area functions that add
 * theirs. The overload that takes an Engine fetches that engine's registry service, passes it to
 * the first overload and then adds one animator state behaviour to a second service. No state is
 * kept here, so everything registered belongs to the registry or engine passed in, and a second
 * engine needs its own call.
 */
#include "game/GameTypes.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorBehaviourRegistry.h"
#include "engine/content/ComponentRegistry.h"
#include "game/core/DoNotDestroy.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/StartOperations.h"
#include "game/core/BlackAnimator.h"
#include "game/core/BlackAnimatorEventGorvane.h"
#include "game/core/BlackGorvane.h"
#include "game/core/EventingScriptGorvane.h"
#include "game/core/SplashBlackOutEvent.h"
#include "game/core/SplashManager.h"
#include "game/core/StarterEvent.h"
#include "game/core/ZefkoPrefabGorvane.h"
// core: sound and haptics
#include "game/core/AudioTagGorvane.h"
#include "game/core/CamSlowMotionDelay.h"
#include "game/core/GiveMeTheMusicGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/PlaySoundGorvane.h"
#include "game/core/PlayerVoiceGorvane.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrateGorvane.h"
#include "game/core/VibrationController.h"
#include "game/core/MoveAndRotate.h"
#include "game/core/toolkit/AutoScaleZefko.h"
#include "game/core/toolkit/FPSDisplay.h"
#include "game/core/toolkit/LevelController.h"
#include "game/core/toolkit/LevelManager.h"
#include "game/core/toolkit/LevelScriptable.h"
#include "game/core/toolkit/ParticleManager.h"
#include "game/core/toolkit/ParticleScriptable.h"
#include "game/core/toolkit/ScriptableManager.h"
#include "game/core/toolkit/SoundManager.h"
#include "game/core/toolkit/SoundScriptable.h"
#include "game/core/toolkit/SystemControlManager.h"
#include "game/levels/CamShake.h"
#include "game/levels/CameraMovement.h"
#include "game/levels/FixCamMain.h"
#include "game/levels/FixCamPerspective.h"
#include "game/levels/MainCameraShake.h"
#include "game/arms/BaseArmController.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
// arms: the turn, the hand gadgets and markers
#include "game/arms/ArmOrderController.h"
#include "game/arms/BlendController.h"
#include "game/arms/BoneChainMarker.h"
#include "game/arms/ChangeHandObject.h"
#include "game/arms/DraggingRobot.h"
#include "game/arms/LaserParticleController.h"
#include "game/arms/LeftHandControllerNew.h"
#include "game/arms/RightHandControllerNew.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/levels/DoorTrigger.h"
#include "game/levels/HammerHelper.h"
#include "game/levels/HammerTrigger.h"
#include "game/levels/HostageLevel.h"
#include "game/levels/LevelParentController.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/RotateBettweenTwoPoint.h"
#include "game/levels/StackController.h"
#include "game/levels/UnlockedHandRenderController.h"
#include "game/levels/PlayerController.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/PointControl.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/EnemyPieceNew.h"
#include "game/robots/RobotParentSingleton.h"
#include "game/robots/RobotSpawnerManager.h"
// robots: kinds, spawn points, scenery robots and markers
#include "game/robots/AudienceRandomAnimation.h"
#include "game/robots/BossJumpPoints.h"
#include "game/robots/EnemyControllerMap.h"
#include "game/robots/RobotMarkers.h"
#include "game/robots/RobotPaint.h"
#include "game/robots/RobotMarkerFollow.h"
#include "game/robots/RobotSkinFollow.h"
#include "game/robots/RobotSpawnerNew.h"
#include "game/robots/TutorialRobotControl.h"
#include "game/screens/UIManagerGorvane.h"
// levels: the props, turrets and machine the path calls
#include "game/levels/Barrow.h"
#include "game/levels/TurretController.h"
#include "game/meta/MachineController.h"

// the level's interface: screens, stand-ins of the panels they open, bolt flights
#include "game/levels/BoltMove3D.h"
#include "game/levels/BoltMoveController2D.h"
#include "game/levels/BoltMoveController2D_New.h"
#include "game/levels/MapParent.h"
#include "game/meta/CardController.h"
#include "game/meta/ChestManager.h"
#include "game/meta/MarketController.h"
#include "game/screens/FillHandController.h"
#include "game/screens/MultiplyBarController.h"
#include "game/screens/Rate.h"
#include "game/screens/ToastAnimEvent.h"
#include "game/screens/UIManager.h"
#include "game/screens/UnlockPanelParent.h"
// arms: older components that scenes and templates may still carry
#include "game/arms/ArmController.h"
#include "game/arms/ArmOldController.h"
#include "game/arms/DamageObjectController.h"
#include "game/arms/Dragging.h"
#include "game/arms/FindFaceObject.h"
#include "game/arms/HandController.h"
#include "game/arms/IronPiece.h"
#include "game/arms/LaserCollider.h"
#include "game/arms/LaserColliderOnEnemy.h"
#include "game/arms/LeftArmController.h"
#include "game/arms/LeftHandCollider.h"
#include "game/arms/MouseDrag.h"
#include "game/arms/PlayerMovementController.h"
#include "game/arms/RightArmStopper.h"
#include "game/arms/ShieldHold.h"
// robots: the active-ragdoll followers a template may carry
#include "game/robots/AnimationFollowing.h"
#include "game/robots/CollisionDetector.h"
#include "game/robots/CopyLimb.h"
#include "game/robots/HumanoidSetUp.h"
#include "game/robots/JointFollowAnimRot.h"
#include "game/robots/MasterController.h"
#include "game/robots/ShootObject.h"
#include "game/robots/SlaveController.h"
#include "game/robots/TestPuppet.h"

// the publisher kit: start-up, consent, adverts, analytics, notifications, exit panel
#include "game/services/AnalyticsConfigManager.h"
#include "game/services/IntroAnimationController.h"
#include "game/services/LocalNotificationScript.h"
#include "game/services/MediationManager.h"
#include "game/services/RegionIdentifier.h"
#include "game/services/SDKStarterJX.h"
#include "game/services/TirnSDKSettings.h"

namespace game {

// This overload reaches only the component registry. A caller that passes a bare registry gets the
// components but no MiniRobotStateBehaviour, which the Engine overload adds. Data refers to these
// types by name, so a type with no other mention in C++ can still be in use; search the scenes and
// templates before dropping a line.
void RegisterGameTypes(engine::ComponentRegistry& r) {
  // core
  r.Register<GameManager>();
  r.Register<DoNotDestroy>();
  r.Register<StartOperations>();
  r.Register<GameDatasGorvane>();
  r.Register<GameConfigGorvane>();
  r.Register<ZefkoPrefabGorvane>();
  // ObjectManagerNew and ObjectManager are separate classes, and one cannot stand in for the
  // other. ArmControllerNew asks for ObjectManagerNew::Instance and logs that the arm has no rig
  // when that gives null.
  r.Register<ObjectManagerNew>();
  r.Register<ObjectManager>();
  // core: start-up scene and black fade
  r.Register<SplashManager>();
  r.Register<SplashBlackOutEvent>();
  r.Register<BlackGorvane>();
  r.Register<BlackAnimatorEventGorvane>();
  r.Register<BlackAnimator>();
  r.Register<StarterEvent>();
  r.Register<EventingScriptGorvane>();
  // core: sound and haptics
  r.Register<MakeNoiseGorvane>();
  r.Register<AudioTagGorvane>();
  r.Register<PlayerVoiceGorvane>();
  r.Register<GiveMeTheMusicGorvane>();
  // Inside namespace game the bare name means game::SoundManager. The toolkit has a class of the
  // same name, registered further down with its qualifier, and both headers are included above.
  r.Register<SoundManager>();
  r.Register<VibrationController>();
  r.Register<PlaySoundGorvane>();
  r.Register<VibrateGorvane>();
  r.Register<CamSlowMotionDelay>();
  // toolkit
  r.Register<MoveAndRotate>();
  // These types live in the nested toolkit namespace and have to be written with it, since plain
  // lookup from namespace game does not search toolkit.
  r.Register<toolkit::LevelController>();
  r.Register<toolkit::AutoScaleZefko>();
  r.Register<toolkit::FPSDisplay>();
  r.Register<toolkit::ScriptableManager>();
  r.Register<toolkit::LevelScriptable>();
  r.Register<toolkit::ParticleScriptable>();
  r.Register<toolkit::SoundScriptable>();
  r.Register<toolkit::LevelManager>();
  r.Register<toolkit::ParticleManager>();
  // The qualifier matters most here. Written as plain SoundManager, the line would still compile,
  // but it would name game::SoundManager a second time and leave the toolkit's class out of the
  // registry.
  r.Register<toolkit::SoundManager>();
  r.Register<toolkit::SystemControlManager>();
  // levels: cameras
  r.Register<CameraMovement>();
  r.Register<CamShake>();
  r.Register<MainCameraShake>();
  r.Register<FixCamMain>();
  r.Register<FixCamPerspective>();
  // levels
  r.Register<ManagerJX>();
  r.Register<PlayerPoints>();
  r.Register<PointControl>();
  r.Register<PlayerController>();
  r.Register<DoorTrigger>();
  r.Register<HostageLevel>();
  r.Register<HammerHelper>();
  r.Register<HammerTrigger>();
  r.Register<LevelParentController>();
  r.Register<StackController>();
  r.Register<UnlockedHandRenderController>();
  r.Register<RotateBettweenTwoPoint>();
  // arms, robots, screens and the car level: what the level's road uses of them
  r.Register<RightArmControllerNew>();
  // The two sides are registered as RightArmControllerNew and LeftArmControllerNew.
  // ArmControllerNew, which holds the shared arm logic, has no entry in this list, so data names a
  // side and not the shared class.
  r.Register<LeftArmControllerNew>();
  r.Register<BaseArmController>();
  r.Register<EnemyMove>();
  r.Register<EnemyInfoNew>();
  r.Register<EnemyPieceNew>();
  r.Register<RobotParentSingleton>();
  r.Register<RobotSpawnerManager>();
  r.Register<UIManagerGorvane>();
  r.Register<BonusCarManager>();
  // levels: the props, turrets and machine the path calls
  r.Register<Barrow>();
  r.Register<TurretController>();
  // Only the controller is listed here. MachinePoints, MachineButtonClicker and MachineLockPlane
  // are added by RegisterMachineTypes, so a search for a machine type has to cover both places.
  r.Register<MachineController>();
  // arms: the turn, the hand gadgets and markers
  r.Register<ArmOrderController>();
  r.Register<ChangeHandObject>();
  r.Register<RightHandControllerNew>();
  r.Register<LeftHandControllerNew>();
  r.Register<BoneChainMarker>();
  r.Register<LaserParticleController>();
  r.Register<BlendController>();
  r.Register<DraggingRobot>();
  // the level's interface: the panels its screens open and the bolt flights
  r.Register<BoltMoveController2D>();
  // BoltMove2D, BoltMove2D_New and BoltMove3D_Drone have no include of their own name above; their
  // declarations arrive through the other bolt headers. Removing a header because its own class is
  // no longer listed can therefore break a neighbouring line.
  r.Register<BoltMove2D>();
  r.Register<BoltMoveController2D_New>();
  r.Register<BoltMove2D_New>();
  r.Register<BoltMove3D>();
  r.Register<BoltMove3D_Drone>();
  r.Register<MapParent>();
  r.Register<CardController>();
  r.Register<ChestManager>();
  // The market is split in the same way as the machine: its controller is added here, while
  // MarketHandItem comes from RegisterEconomyTypes.
  r.Register<MarketController>();
  r.Register<FillHandController>();
  r.Register<MultiplyBarController>();
  r.Register<Rate>();
  r.Register<UnlockPanelParent>();
  r.Register<ToastAnimEvent>();
  r.Register<UIManager>();
  // robots: spawn points, bosses' jump points, scenery robots, markers and greybox skinning
  r.Register<RobotSpawnerNew>();
  r.Register<BossJumpPoints>();
  r.Register<EnemyMeshInfo>();
  r.Register<EnemyProperty>();
  r.Register<EnemyVelocity>();
  r.Register<Robot>();
  r.Register<EnemyParentNew>();
  // EnemyPiece and EnemyInfo are distinct from the EnemyPieceNew and EnemyInfoNew registered
  // earlier. The arm's pick and strike code looks up the New types, so choose the name in a
  // template with that in mind.
  r.Register<EnemyPiece>();
  r.Register<EnemyInfo>();
  r.Register<BulletCollider>();
  r.Register<RobotFaceDisplay>();
  r.Register<RobotMarkerFollow>();
  r.Register<RobotSkinFollow>();
  r.Register<RobotPaint>();
  r.Register<EnemyControllerMap>();
  r.Register<TutorialRobotControl>();
  r.Register<AudienceRandomAnimation>();
  // arms: older components that scenes and templates may still carry
  r.Register<DamageObjectController>();
  r.Register<RightArmStopper>();
  r.Register<ShieldHold>();
  r.Register<PlayerMovementController>();
  r.Register<ArmOldController>();
  r.Register<Dragging>();
  r.Register<LeftHandCollider>();
  r.Register<MouseDrag>();
  // ArmController adds no behaviour, yet its entry has a use: a scene that still carries the
  // component can resolve its name. The same care applies to the rest of this group before a line
  // is removed.
  r.Register<ArmController>();
  r.Register<LeftArmController>();
  r.Register<HandController>();
  r.Register<IronPiece>();
  r.Register<LaserColliderOnEnemy>();
  r.Register<FindFaceObject>();
  r.Register<LaserCollider>();
  // robots: the active-ragdoll followers a template may carry
  r.Register<HumanoidSetUp>();
  r.Register<AnimationFollowing>();
  r.Register<SlaveController>();
  r.Register<CollisionDetector>();
  r.Register<MasterController>();
  r.Register<JointFollowAnimRot>();
  r.Register<CopyLimb>();
  r.Register<ShootObject>();
  r.Register<TestPuppet>();
  // the publisher kit: start-up, consent, adverts, analytics, notifications, exit panel
  r.Register<TirnSDKSettings>();
  r.Register<SDKStarterJX>();
  // SDKStarter, GDPR, TextLink and several others in this group have no header of their own name
  // in the include list. They come in through the service headers that are included, so check what
  // a header declares before dropping it.
  r.Register<SDKStarter>();
  r.Register<GDPR>();
  r.Register<RegionIdentifier>();
  r.Register<IntroAnimationController>();
  r.Register<TextLink>();
  r.Register<MediationManager>();
  r.Register<AlternateMediationManager>();
  r.Register<AnalyticsConfigManager>();
  r.Register<DesignAnalyticsManager>();
  r.Register<DesignAnalyticsService>();
  r.Register<SocialSdkManager>();
  r.Register<LocalNotificationScript>();
  r.Register<ExitScript>();
  r.Register<RateUs>();
  r.Register<AnalyticsStarterZefko>();
  // The area functions receive the same registry, so where a type is registered makes no
  // difference to the data that names it. A new area needs its declaration in GameTypes.h and a
  // call here. If the call is forgotten, everything still compiles, but the area's types are not
  // registered.
  RegisterEconomyTypes(r);
  RegisterPropTypes(r);
  RegisterStopTypes(r);
  RegisterCarTypes(r);
  RegisterMachineTypes(r);
  RegisterChestRoomTypes(r);
}

// This is the complete set-up for one engine. Both registries are services of the engine passed
// in, so the types added for one engine are not added to another.
void RegisterGameTypes(engine::Engine& engine) {
  // The argument is a ComponentRegistry, so overload resolution picks the function above and this
  // is not a recursive call. Component registrations pass only the type, whereas the behaviour
  // registration after it also passes a string, which is the name that controllers have to use.
  RegisterGameTypes(engine.Service<engine::ComponentRegistry>());
  // animator state behaviours the controllers may name
  engine.Service<engine::AnimatorBehaviourRegistry>().Register<MiniRobotStateBehaviour>("MiniRobotStateBehaviour");
}

}  // namespace game

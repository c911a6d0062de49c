// The game's frame (window.headstart.frameData() on the game's page) drawn by three.js as a plain three.js
// game would draw it: WebGLRenderer, one InstancedMesh per mesh and material, MeshLambertMaterial lit by a
// directional light and a hemisphere light taken from the sky's colours, linear fog, the sky's bottom colour
// as the background. window.drawFrame(frame) starts drawing it on every animation frame (nothing but the clear
// when frame.empty is set).
import * as THREE from '../node_modules/three/build/three.module.js';

// Our meshes wind clockwise to the front; three.js culls clockwise faces.
function geometry(mesh) {
  const indices = Uint32Array.from(mesh.indices);
  for (let i = 0; i + 2 < indices.length; i += 3) [indices[i + 1], indices[i + 2]] = [indices[i + 2], indices[i + 1]];
  const built = new THREE.BufferGeometry();
  built.setAttribute('position', new THREE.Float32BufferAttribute(mesh.positions, 3));
  built.setAttribute('normal', new THREE.Float32BufferAttribute(mesh.normals, 3));
  built.setIndex(new THREE.BufferAttribute(indices, 1));
  return built;
}

function material(unlit, opacity) {
  const options = {transparent: opacity < 0.999, opacity, depthWrite: opacity >= 0.999};
  return unlit ? new THREE.MeshBasicMaterial(options) : new THREE.MeshLambertMaterial(options);
}

// One InstancedMesh for each mesh, blend and lighting, with the instances' matrices and colours.
function instancedMeshes(frame) {
  const groups = new Map();
  for (const draw of frame.draws) {
    if (!frame.meshes[draw.mesh]) continue;
    const key = `${draw.mesh}/${draw.color[3] < 0.999}/${draw.emission >= 0.5}`;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(draw);
  }
  const geometries = new Map();
  const meshes = [];
  for (const draws of groups.values()) {
    const id = draws[0].mesh;
    if (!geometries.has(id)) geometries.set(id, geometry(frame.meshes[id]));
    const opacity = draws.reduce((sum, draw) => sum + draw.color[3], 0) / draws.length;
    const mesh = new THREE.InstancedMesh(geometries.get(id), material(draws[0].emission >= 0.5, opacity), draws.length);
    const matrix = new THREE.Matrix4();
    draws.forEach((draw, i) => {
      mesh.setMatrixAt(i, matrix.fromArray(draw.model));
      mesh.setColorAt(i, new THREE.Color(draw.color[0], draw.color[1], draw.color[2]));
    });
    meshes.push(mesh);
  }
  return meshes;
}

function scene(frame) {
  const built = new THREE.Scene();
  const [bottom, top] = [new THREE.Color(...frame.skyBottom), new THREE.Color(...frame.skyTop)];
  built.background = bottom;
  built.fog = new THREE.Fog(bottom, frame.light.fogStart, frame.light.fogEnd);
  // three.js divides light by pi (a physically based Lambert term).
  const sun = new THREE.DirectionalLight(new THREE.Color(...frame.light.color), Math.PI);
  sun.position.set(...frame.light.direction);
  built.add(sun, sun.target);
  built.add(new THREE.HemisphereLight(top, bottom, frame.light.ambient * Math.PI));
  for (const mesh of instancedMeshes(frame)) built.add(mesh);
  return built;
}

function camera(frame) {
  const built = new THREE.PerspectiveCamera();
  built.matrixAutoUpdate = false;
  built.matrix.fromArray(frame.view).invert();
  built.matrixWorldNeedsUpdate = true;
  built.projectionMatrix.fromArray(frame.projection);
  built.projectionMatrixInverse.copy(built.projectionMatrix).invert();
  return built;
}

window.drawFrame = (frame) => {
  THREE.ColorManagement.enabled = false;
  const canvas = document.getElementById('canvas');
  // The game's context attributes: three.js asks for an alpha channel whatever its `alpha` option says, which
  // the page then composites with blending; given its context, it draws into an opaque one as the game does.
  const attributes = {alpha: false, depth: true, stencil: false, antialias: false, premultipliedAlpha: true,
    preserveDrawingBuffer: false, powerPreference: 'low-power'};
  const context = canvas.getContext('webgl2', attributes);
  const renderer = new THREE.WebGLRenderer({canvas, context, ...attributes});
  renderer.outputColorSpace = THREE.LinearSRGBColorSpace;
  renderer.setPixelRatio(1);
  renderer.setSize(frame.width, frame.height, false);
  // An empty scene is the floor under both renderers: a frame that clears, draws nothing and is read back.
  const drawn = frame.empty ? new THREE.Scene() : scene(frame);
  const view = camera(frame);
  let frames = 0;
  window.__peerFrames = () => frames;
  const draw = () => {
    const began = performance.now();
    renderer.render(drawn, view);
    window.__peerCpuMs = performance.now() - began;
    ++frames;
    requestAnimationFrame(draw);
  };
  requestAnimationFrame(draw);
};

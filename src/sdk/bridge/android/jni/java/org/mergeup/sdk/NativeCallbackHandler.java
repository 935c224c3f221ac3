package org.mergeup.sdk;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/** Forwards the calls the host makes on a callback interface to the native callback behind it. */
public final class NativeCallbackHandler implements InvocationHandler {
    private final int kind;
    private final long handle;

    public NativeCallbackHandler(int kind, long handle) {
        this.kind = kind;
        this.handle = handle;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        // The proxy answers Object's own methods itself, so the host can keep it in sets and maps.
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals": return proxy == args[0];
                case "hashCode": return System.identityHashCode(proxy);
                default: return "NativeCallback(" + kind + ")";
            }
        }
        invokeNative(kind, handle, method.getName(), args == null ? new Object[0] : args);
        return null;
    }

    // Bound by the native bridge (RegisterNatives) before it makes its first proxy.
    private static native void invokeNative(int kind, long handle, String method, Object[] args);
}
